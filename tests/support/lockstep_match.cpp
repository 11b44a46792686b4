/*
 * Runs two lockstep games against each other in one process on a shared virtual wall clock. Each
 * LockstepSide owns a session and a lockstep whose outgoing messages go into the peer's outbox,
 * stamped with the current wall time. LockstepMatch advances that time in 10 ms ticks, delivers
 * the messages whose latency has passed, then steps each side. The guest can be dropped and
 * rebuilt while the host keeps running.
 */
#include "support/lockstep_match.h"

#include "computer/computer.h"

namespace zv::test {
namespace {

SessionSetup side_setup(int team, bool computer, std::ostream& recording) {
    SessionSetup s;
    if (computer) s.opponent = std::make_unique<computer::Computer>(team);
    s.record = &recording;
    s.match = true;
    s.player_team = team;
    return s;
}

}  // namespace

// session is declared before lockstep, which is built from it. The send callback keeps references
// to outbox and now, so both must outlive the side.
LockstepSide::LockstepSide(int team, Outbox& outbox, const int64_t& now, bool computer)
    : session(platform, side_setup(team, computer, recording)),
      lockstep(session, team,
               [&outbox, &now](const std::string& m) { outbox.emplace_back(now, m); }) {
    lockstep.start = [this](uint64_t seed) { begin(seed); };
}

void LockstepSide::step(int64_t dt) {
    if (!session.started()) return;
    // The target moves dt ahead but never behind the session's own time. run_until is repeated
    // until it reports success, and clock then takes whatever time the session reports.
    clock = std::max(clock + dt, session.now());
    while (!session.run_until(clock)) {
    }
    clock = session.now();
    lockstep.tick(clock);
}

int passes(const Lockstep& l) {
    int n = 0;
    for (const auto& e : l.history()) n += passes_turn(e.command);
    return n;
}

LockstepMatch::LockstepMatch(int64_t latency_ms)
    : latency(latency_ms),
      host(std::make_unique<LockstepSide>(1, to_guest, now)),
      guest(std::make_unique<LockstepSide>(2, to_host, now)) {
    // The host fixes seed 31 and starts at once. The guest only announces itself and is started
    // later through lockstep.start.
    host->lockstep.set_seed(31);
    host->begin(31);
    guest->lockstep.connected();
}

void LockstepMatch::deliver(Outbox& box, LockstepSide& to) {
    // Only messages sent at least latency ms ago leave the queue, taken from the front. A message
    // that is not yet due holds back every message behind it, which keeps the order. At most burst
    // messages go per call.
    for (int n = 0; n < burst && !box.empty() && box.front().first + latency <= now; ++n) {
        const auto [at, m] = box.front();
        box.pop_front();
        // The sender's team is 3 minus the receiver's, so a message to team 2 is logged as from
        // team 1.
        delivered.push_back({at, 3 - to.lockstep.team(), m});
        if (auto why = to.lockstep.receive(m)) refusals.push_back(*why);
    }
}

void LockstepMatch::play(int turns, int64_t limit_ms) {
    while (passes(host->lockstep) < turns && now < limit_ms && !host->lockstep.mismatch() &&
           !guest->lockstep.mismatch())
        tick();
}

void LockstepMatch::tick() {
    // Delivery comes before stepping, so each side runs with every message due by the new time.
    // guest is null after kill_guest.
    now += 10;
    if (guest) deliver(to_guest, *guest);
    deliver(to_host, *host);
    host->step(10);
    if (guest) guest->step(10);
}

void LockstepMatch::kill_guest() {
    guest.reset();
    // Messages bound for the dead guest are dropped, while those it already sent stay in to_host.
    to_guest.clear();
}

void LockstepMatch::restart_guest() {
    guest = std::make_unique<LockstepSide>(2, to_host, now);
    guest->lockstep.connected();
}

void LockstepMatch::settle() {
    // Advances wall time by 1000 ms and only delivers, without stepping either session. This
    // dereferences guest, so a guest must be alive.
    for (int i = 0; i < 100; ++i) {
        now += 10;
        deliver(to_guest, *guest);
        deliver(to_host, *host);
    }
}

}  // namespace zv::test
