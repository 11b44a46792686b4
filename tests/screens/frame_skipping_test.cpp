// The frames that the game and the scenario runner paint only when needed are,
// after every step of a random battle, byte for byte the frames of a battle
// that paints every tick in full.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "screens/battle_stirring.h"
#include "screens/elements.h"
#include "screens/program.h"

namespace zv {
namespace {

// Counts the board frames it is asked to show.
class CountingPlatform : public Unwatched<RasterPlatform> {
  public:
    void show(Surface s) override { boards += s == Surface::P; }
    int boards = 0;
};

// One battle, painted its own way.
struct Battleground {
    explicit Battleground(Painting painting) {
        give_sheets_pictures(platform);
        program.frames.set_painting(painting);
        program.start(31337);
    }
    CountingPlatform platform;
    Program program{platform};
};

class FrameSkipping : public ::testing::TestWithParam<unsigned> {};

TEST_P(FrameSkipping, PaintsTheSameFramesAsAFullRedrawEveryTick) {
    Battleground full(Painting::EveryTick), changed(Painting::WhenChanged),
        asked(Painting::OnRequest);
    std::array<Battleground*, 3> runs{&full, &changed, &asked};
    std::mt19937 pick(GetParam());
    auto roll = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    int64_t now = 0;
    int advances = 0;
    for (int step = 0; step < 1500; ++step) {
        const int what = roll(100);
        if (what < 60) {
            // Mostly one tick at a time; now and then the game falls behind.
            now += roll(8) == 0 ? 1 + roll(120) : 10;
            for (Battleground* r : runs) r->program.advance_to(now);
        } else {
            const std::array<Program*, 3> programs{&full.program, &changed.program, &asked.program};
            random_input(programs, pick);
        }
        asked.program.frames.paint_waiting();
        for (int k = 0; k < kSurfaceCount; ++k) {
            const auto s = static_cast<Surface>(k);
            const auto& want = full.platform.surface(s).pixels;
            ASSERT_TRUE(changed.platform.surface(s).pixels == want)
                << "surface " << k << " step " << step;
            ASSERT_TRUE(asked.platform.surface(s).pixels == want)
                << "surface " << k << " step " << step;
        }
        advances += what < 60;
    }
    // Painting or not, the battles went the same way, random draws and all.
    const std::string state = dump_state(full.program).dump();
    EXPECT_EQ(dump_state(changed.program).dump(), state);
    EXPECT_EQ(dump_state(asked.program).dump(), state);
    EXPECT_GT(advances, 800);
    // The other two painted fewer frames than the battle drew.
    EXPECT_LT(changed.platform.boards, full.platform.boards);
    EXPECT_LE(asked.platform.boards, changed.platform.boards);
}

INSTANTIATE_TEST_SUITE_P(RandomBattles, FrameSkipping, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace zv
