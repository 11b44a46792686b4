// An online match headless: two games by the match rules, each with its
// lockstep, joined by a link that delays every message by a fixed latency of
// a virtual wall clock and delivers them in order, as the broker does.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/quiet_platform.h"
#include "session/lockstep.h"
#include "session/session.h"

namespace zv::test {

// Messages in flight, each with the wall time it was sent at.
using Outbox = std::deque<std::pair<int64_t, std::string>>;

// One game of the match, its team played by the computer unless told
// otherwise, on a clock that runs as far as the session lets it: on while
// this side plays, held at the peer's news otherwise.
struct LockstepSide {
    LockstepSide(int team, Outbox& outbox, const int64_t& now, bool computer = true);

    void begin(uint64_t seed) { session.start(seed); }
    // `dt` ms of wall time go by.
    void step(int64_t dt);

    QuietPlatform platform;
    std::ostringstream recording;
    Session session;
    Lockstep lockstep;
    int64_t clock = 0;
};

// Turn passes in a side's history.
int passes(const Lockstep& l);

struct LockstepMatch {
    struct Sent {
        int64_t at = 0;  // wall time, ms
        int team = 1;
        std::string text;
    };

    // The host picks seed 31; the guest asks to join.
    explicit LockstepMatch(int64_t latency_ms = 150);

    // Plays until the host has seen `turns` turn passes, or the match stops.
    void play(int turns, int64_t limit_ms = 2'000'000);
    // 10 ms of wall time.
    void tick();
    // The guest's game ends at once, whatever it was doing; what it had
    // published still reaches the host.
    void kill_guest();
    void restart_guest();
    // Lets every message in flight arrive.
    void settle();

    int64_t latency;
    // The most messages that reach a side between two of its steps, as a
    // socket read in parts.
    int burst = 1'000'000;
    int64_t now = 0;
    Outbox to_guest, to_host;
    std::unique_ptr<LockstepSide> host;
    std::unique_ptr<LockstepSide> guest;
    std::vector<std::string> refusals;
    // Every message delivered, in the order the link took them.
    std::vector<Sent> delivered;

  private:
    void deliver(Outbox& box, LockstepSide& to);
};

}  // namespace zv::test
