/*
 * Checks that state_hash over a started Program agrees for equal seeds and clocks and moves with
 * any change to the battle, its timers or the party screen.
 */
#include "dump/state_hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/quiet_platform.h"

namespace zv {
namespace {

struct Started {
    QuietPlatform platform;
    Program program{platform};
    // A Program started at seed 11 unless another seed is given, each on its own platform.
    explicit Started(uint64_t seed = 11) { program.start(seed); }
};

TEST(StateHash, TwoGamesOfOneSeedAgreeAndMovingTheClockChangesIt) {
    Started a, b, other(12);
    EXPECT_EQ(state_hash(a.program), state_hash(b.program));
    EXPECT_NE(state_hash(a.program), state_hash(other.program));
    // Advancing only a puts the two out of step; advancing b to the same 1000 brings them back
    // together.
    a.program.advance_to(1000);
    EXPECT_NE(state_hash(a.program), state_hash(b.program));
    b.program.advance_to(1000);
    EXPECT_EQ(state_hash(a.program), state_hash(b.program));
}

// Each change touches one part of the state that a desync could hide in.
TEST(StateHash, EveryPartOfTheStateCounts) {
    const std::vector<std::pair<std::string, std::function<void(Program&)>>> changes{
        {"a wizard's field", [](Program& p) { p.battle.maghi[3].mente += 1; }},
        {"a grid cell", [](Program& p) { p.battle.fossi(7, 9) = 1; }},
        {"a battle variable", [](Program& p) { p.battle.klj += 0.5; }},
        {"the projectile", [](Program& p) { p.battle.proiettili.vel += 1; }},
        {"a smoke particle", [](Program& p) { p.battle.fumi[1000].vita += 1; }},
        {"the random generator", [](Program& p) { p.battle.rng.next(); }},
        {"the screen", [](Program& p) { p.battle.screen.Label6 += "!"; }},
        {"the party screen", [](Program& p) { p.gruppo.Text1 = "Ada"; }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh game per change, so each difference comes from that change alone.
        Started s;
        const uint64_t before = state_hash(s.program);
        change(s.program);
        EXPECT_NE(state_hash(s.program), before) << what;
    }
}

// The dump shows a timer's interval and whether it runs, not when it fires next.
TEST(StateHash, ATimerRestartedOutOfStepCounts) {
    Started a, b;
    a.program.advance_to(7);
    b.program.advance_to(7);
    ASSERT_TRUE(b.program.battle.timers.enabled(TimerId::Tastiera));
    // Off then on leaves the enabled flag and interval as in a, so the hash must see the restart
    // through something beyond those two.
    b.program.battle.timers.enable(TimerId::Tastiera, false);
    b.program.battle.timers.enable(TimerId::Tastiera, true);
    EXPECT_NE(state_hash(a.program), state_hash(b.program));
}

}  // namespace
}  // namespace zv
