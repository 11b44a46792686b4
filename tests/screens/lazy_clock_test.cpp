// A game that sleeps until what the player sees or hears can next change, and
// lets the rules catch up when it wakes or before an input, shows byte for
// byte the frames, panels and sounds of a game that wakes for every timer.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "screens/battle_stirring.h"
#include "screens/program.h"

namespace zv {
namespace {

// Notes every sound with the time the clock was being moved to when it played.
class ListeningPlatform : public Unwatched<RasterPlatform> {
  public:
    void play_sound(std::string_view literal) override { heard.emplace_back(wall, literal); }
    int64_t wall = 0;
    std::vector<std::pair<int64_t, std::string>> heard;
};

struct LazyBattle {
    LazyBattle() {
        give_sheets_pictures(platform);
        program.frames.set_painting(Painting::WhenChanged);
        program.start(31337);
    }
    // Moves the clock as the game's pump does.
    void advance_to(int64_t t) {
        platform.wall = t;
        program.advance_to(t);
    }
    ListeningPlatform platform;
    Program program{platform};
};

void expect_same_sight(LazyBattle& lazy, LazyBattle& ticking, int64_t t) {
    for (int k = 0; k < kSurfaceCount; ++k) {
        const auto s = static_cast<Surface>(k);
        ASSERT_TRUE(lazy.platform.surface(s).pixels == ticking.platform.surface(s).pixels)
            << "surface " << k << " at " << t << " ms";
    }
    ASSERT_TRUE(lazy.program.battle.screen == ticking.program.battle.screen) << "at " << t << " ms";
    ASSERT_EQ(lazy.platform.heard, ticking.platform.heard) << "at " << t << " ms";
}

constexpr int64_t kLookAhead = 1000;

class LazyClock : public ::testing::TestWithParam<unsigned> {};

TEST_P(LazyClock, ShowsWhatAClockWakingForEveryTimerShows) {
    LazyBattle ticking, lazy;
    std::mt19937 pick(GetParam());
    auto roll = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    auto wake = lazy.program.next_change(kLookAhead);
    int instants = 0, wakes = 0;
    for (int step = 0; step < 250; ++step) {
        // A pause, then an input at a moment of its own.
        const int64_t input_at = ticking.program.battle.timers.now() + 1 + roll(600);
        const Timers& timers = ticking.program.battle.timers;
        for (auto due = timers.next_due(); due && *due <= input_at; due = timers.next_due()) {
            const int64_t t = *due;
            ticking.advance_to(t);
            ++instants;
            if (wake && *wake <= t) {
                lazy.advance_to(t);
                ++wakes;
                wake = lazy.program.next_change(t + kLookAhead);
            }
            expect_same_sight(lazy, ticking, t);
            if (HasFatalFailure()) return;
        }
        ticking.advance_to(input_at);
        lazy.advance_to(input_at);
        const std::array<Program*, 2> programs{&ticking.program, &lazy.program};
        random_input(programs, pick);
        wake = lazy.program.next_change(input_at + kLookAhead);
        expect_same_sight(lazy, ticking, input_at);
        if (HasFatalFailure()) return;
    }
    // The rules ran the same way, random draws and all, on fewer wake-ups
    // (a stirred battle changes its picture on most ticks).
    EXPECT_EQ(dump_state(lazy.program).dump(), dump_state(ticking.program).dump());
    EXPECT_LT(wakes, instants);
}

INSTANTIATE_TEST_SUITE_P(RandomBattles, LazyClock, ::testing::Values(1u, 2u, 3u));

TEST(LazyWake, ABattleAtRestWakesForTheBlinkAlone) {
    LazyBattle rest;
    int64_t t = 0;
    std::vector<int64_t> wakes;
    while (t < 10'000) {
        t = *rest.program.next_change(t + kLookAhead);
        rest.advance_to(t);
        wakes.push_back(t);
    }
    // The first frame, then the selection blink and the traps' animation
    // every 200 ms.
    ASSERT_GE(wakes.size(), 2u);
    EXPECT_EQ(wakes[0], 10);
    for (size_t i = 2; i < wakes.size(); ++i) EXPECT_EQ(wakes[i] - wakes[i - 1], 200) << i;
}

TEST(LazyWake, NothingIsDueOnceTheBattleScreenIsGone) {
    LazyBattle gone;
    gone.program.close(Window::Livello);
    EXPECT_EQ(gone.program.next_change(kLookAhead), std::nullopt);
}

}  // namespace
}  // namespace zv
