// The frames that the game and the scenario runner paint only when needed, and
// the board drawn again only where its drawings differ from the last frame's,
// are after every step of a random battle byte for byte the frames of a battle
// that paints every tick in full; and what changed of a picture lies within
// the parts the platform says were drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "platform/raster/raster_platform.h"
#include "screens/battle_stirring.h"
#include "screens/elements.h"
#include "screens/program.h"

namespace zv {
namespace {

// Counts the board frames it is asked to show.
class CountingPlatform : public Unwatched<RasterPlatform> {
  public:
    using Unwatched::Unwatched;
    void show(Surface s) override { boards += s == Surface::P; }
    int boards = 0;
};

// One battle, painted its own way.
struct Battleground {
    Battleground(Painting painting, BoardRedraw redraw) : platform(redraw) {
        give_sheets_pictures(platform);
        program.frames.set_painting(painting);
        program.start(31337);
    }
    CountingPlatform platform;
    Program program{platform};
};

// Every pixel that differs between `before` and `now` lies in one of `drawn`.
void expect_changes_within(const Image& before, const Image& now, const std::vector<Rect>& drawn) {
    int outside = 0;
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x) {
            if (before.at(x, y) == now.at(x, y)) continue;
            const bool within = std::any_of(drawn.begin(), drawn.end(), [&](Rect r) {
                return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            });
            outside += !within;
        }
    EXPECT_EQ(outside, 0) << "changed pixels outside the parts drawn on";
}

class FrameSkipping : public ::testing::TestWithParam<unsigned> {};

TEST_P(FrameSkipping, PaintsTheSameFramesAsAFullRedrawEveryTick) {
    Battleground full(Painting::EveryTick, BoardRedraw::whole),
        listed(Painting::EveryTick, BoardRedraw::changed_parts),
        changed(Painting::WhenChanged, BoardRedraw::changed_parts),
        asked(Painting::OnRequest, BoardRedraw::changed_parts);
    const std::array<Battleground*, 4> runs{&full, &listed, &changed, &asked};
    // The pictures of `changed` as its viewer last took them.
    std::array<Image, kSurfaceCount> taken;
    for (int k = 0; k < kSurfaceCount; ++k)
        taken[k] = changed.platform.surface(static_cast<Surface>(k));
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
            const std::array<Program*, 4> programs{&full.program, &listed.program, &changed.program,
                                                   &asked.program};
            random_input(programs, pick);
        }
        asked.program.frames.paint_waiting();
        for (int k = 0; k < kSurfaceCount; ++k) {
            const auto s = static_cast<Surface>(k);
            const auto& want = full.platform.surface(s).pixels;
            for (const Battleground* r : {&listed, &changed, &asked})
                ASSERT_TRUE(r->platform.surface(s).pixels == want)
                    << "surface " << k << " step " << step << " battle " << (r - &full);
            expect_changes_within(taken[k], changed.platform.surface(s),
                                  changed.platform.take_drawn(s));
            ASSERT_FALSE(HasFailure()) << "surface " << k << " step " << step;
            taken[k] = changed.platform.surface(s);
        }
        advances += what < 60;
    }
    // Painting or not, the battles went the same way, random draws and all.
    const std::string state = dump_state(full.program).dump();
    EXPECT_EQ(dump_state(listed.program).dump(), state);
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
