#!/usr/bin/python3
"""A whole battle under the match rules played with the keyboard alone: a
player that only presses keys (Tab, the arrows, Return, D, A, P) drives the
runner through a pipe, reading the state back with `dump`, until a side wins.

Usage: keyboard_battle.py RUNNER SEED RECORDING_OUT"""
import json
import math
import subprocess
import sys

runner, seed, recording = sys.argv[1], sys.argv[2], sys.argv[3]
proc = subprocess.Popen([runner], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
lines = []


def send(command, answer=False):
    lines.append(command)
    proc.stdin.write(command + "\n")
    proc.stdin.flush()
    if answer:
        return proc.stdout.readline()
    return None


def state():
    return json.loads(send("dump", answer=True))


def key(name):
    if name != "dump":
        send("key " + name)


def alive(w):
    return w["vivo"] and w["hp"] > 0 and 1 <= w["POSX"] <= 15 and 1 <= w["POSY"] <= 18


def cursor_to(s, frm, to):
    """Arrow keys from cell `frm` to cell `to`."""
    dc, dr = to[0] - frm[0], to[1] - frm[1]
    for _ in range(abs(dc)):
        key("Right" if dc > 0 else "Left")
    for _ in range(abs(dr)):
        key("Down" if dr > 0 else "Up")


def play_wizard(s, slot):
    me = s["maghi"][slot]
    side = me["GIOCATORE"]
    here = (int(me["POSX"]), int(me["POSY"]))
    enemies = [(i, w) for i, w in enumerate(s["maghi"][1:9], 1)
               if w["GIOCATORE"] != side and alive(w)]
    if not enemies:
        return
    dist = lambda w: math.hypot(w["POSX"] - here[0], w["POSY"] - here[1])
    target_slot, target = min(enemies, key=lambda e: dist(e[1]))
    if me["mp"] < 15:
        key("A")  # Meditazione
        return
    if dist(target) > 4:
        # Walk towards the enemy: the free cell within reach nearest to it.
        best = None
        for c in range(1, 16):
            for r in range(3, 18):
                if s["occupante"][c][r] != 0:
                    continue
                if math.hypot(c - here[0], r - here[1]) > me["MV"]:
                    continue
                d = math.hypot(c - target["POSX"], r - target["POSY"])
                if best is None or d < best[0]:
                    best = (d, (c, r))
        if best is None:
            return
        cursor_to(s, here, best[1])
        key("Return")
        send("advance 100")
        s = state()
        me = s["maghi"][slot]
        here = (int(me["POSX"]), int(me["POSY"]))
        target = s["maghi"][target_slot]
        if not alive(target) or dist(target) > 4 or me["turno_fatto"]:
            return
        cursor = here
    else:
        cursor = here
    key("D")  # Attacco magico di base
    cursor_to(s, cursor, (int(target["POSX"]), int(target["POSY"])))
    key("Return")
    send("advance 3000")


def main():
    send("seed " + seed)
    send("match")
    send("advance 100")
    for turn in range(400):
        s = state()
        if s["match"]["result"] != "playing":
            print("result after %d turns: %s" % (turn, s["match"]["result"]))
            break
        side = s["match"]["side"]
        for _ in range(4):
            before = state()
            key("Tab")
            send("advance 50")
            s = state()
            slot = int(s["indice"])
            w = s["maghi"][slot]
            if w["GIOCATORE"] != side or w["turno_fatto"] or not w["SELEZIONATO"]:
                break
            if before["indice"] == s["indice"] and before["maghi"][slot]["SELEZIONATO"]:
                break
            play_wizard(s, slot)
            send("advance 200")
            if state()["match"]["result"] != "playing":
                break
        key("P")  # Passa turno
        send("advance 200")
    else:
        sys.exit("FAIL: no side won in 400 turns")
    proc.stdin.close()
    proc.wait()
    with open(recording, "w") as out:
        out.write("\n".join(l for l in lines if l.split()[0] in
                            ("seed", "match", "key", "advance")) + "\n")
    if s["match"]["result"] == "playing":
        sys.exit("FAIL: the battle did not end")
    inputs = [l.split()[0] for l in lines if l.split()[0] not in ("dump", "advance", "seed")]
    if set(inputs) - {"key", "match"}:
        sys.exit("FAIL: inputs other than keys: %s" % (set(inputs) - {"key", "match"}))
    # The keys are inputs like any other: the recording plays the same battle again.
    with open(recording) as played:
        replayed = subprocess.run([runner], input=played.read() + "dump match\n",
                                  capture_output=True, text=True)
    again = json.loads(replayed.stdout.strip().splitlines()[-1])
    if again != s["match"]:
        sys.exit("FAIL: the recording replays to %s, not %s" % (again, s["match"]))
    print("the recording of %d keys replays to the same result"
          % sum(1 for l in lines if l.startswith("key ")))


main()
