#include "platform/raster/raster_platform.h"

#include <gtest/gtest.h>

#include "support/recording_platform.h"

namespace zv {
namespace {

class Raster : public ::testing::Test {
  protected:
    Raster() {
        // A 32 x 32 decoration strip stand-in: red key everywhere but a green square.
        Image deco(320, 32, argb(255, 0, 0));
        for (int y = 4; y < 8; ++y)
            for (int x = 36; x < 40; ++x) deco.row(y)[x] = argb(0, 200, 0);
        p.set_sheet(SheetId::addobbo, deco);
        p.set_sheet(SheetId::luce, Image(32, 32, argb(255, 255, 255)));
        p.set_sheet(SheetId::sf, Image(32, 64, argb(10, 20, 30)));
    }
    uint32_t at(int x, int y) const { return p.surface(Surface::P).at(x, y); }
    test::RecordingPlatform p;
};

TEST_F(Raster, KeyedCopySkipsTheKeyColour) {
    p.bit_blt(Surface::P, {0, 0, 32, 63}, SheetId::sf, {0, 0});
    p.transparent_blt(Surface::P, {0, 0, 32, 32}, SheetId::addobbo, {32, 0, 32, 32}, kKeyRed);
    EXPECT_EQ(at(4, 4), argb(0, 200, 0));
    EXPECT_EQ(at(3, 4), argb(10, 20, 30));  // key pixel: the block shows through
    EXPECT_EQ(at(0, 62), argb(10, 20, 30));
    EXPECT_EQ(at(0, 63), argb(0, 0, 0));
}

TEST_F(Raster, CopiesLeavingTheSheetOrSurfaceAreClipped) {
    // Source row -1 (a trap before its first animation step): nothing is drawn.
    p.transparent_blt(Surface::P, {0, 0, 32, 32}, SheetId::addobbo, {32, -32, 32, 32}, kKeyRed);
    EXPECT_EQ(at(4, 4 + 32 - 32), argb(0, 0, 0));
    // A copy hanging off the top-left corner of the board keeps its visible part.
    p.transparent_blt(Surface::P, {-2, -2, 32, 32}, SheetId::addobbo, {32, 0, 32, 32}, kKeyRed);
    EXPECT_EQ(at(2, 2), argb(0, 200, 0));
    p.bit_blt(Surface::P, {470, 570, 32, 63}, SheetId::sf, {0, 0});
    EXPECT_EQ(at(480, 575), argb(10, 20, 30));
}

TEST_F(Raster, BlendFollowsTheAlpha) {
    p.bit_blt(Surface::P, {0, 0, 32, 63}, SheetId::sf, {0, 0});
    p.alpha_blend(Surface::P, {0, 0, 32, 32}, SheetId::luce, {0, 0, 32, 32}, 0);
    EXPECT_EQ(at(5, 5), argb(10, 20, 30));
    p.alpha_blend(Surface::P, {0, 0, 32, 32}, SheetId::luce, {0, 0, 32, 32}, 40);
    // 10 * 215 / 255 + 255 * 40 / 255 = 48.4 -> 48
    EXPECT_EQ(at(5, 5), argb(48, 57, 65));
    p.alpha_blend(Surface::P, {0, 0, 32, 32}, SheetId::luce, {0, 0, 32, 32}, 255);
    EXPECT_EQ(at(5, 5), argb(255, 255, 255));
}

TEST_F(Raster, ScaledKeyedCopyStretches) {
    p.transparent_blt(Surface::P, {0, 0, 64, 64}, SheetId::addobbo, {32, 0, 32, 32}, kKeyRed);
    EXPECT_EQ(at(8, 8), argb(0, 200, 0));
    EXPECT_EQ(at(15, 15), argb(0, 200, 0));
    EXPECT_EQ(at(16, 16), argb(0, 0, 0));
}

TEST_F(Raster, LinesAndBoxes) {
    p.line(Surface::P, {0, 10}, {0, 20}, {255, 255, 255});
    EXPECT_EQ(at(0, 10), argb(255, 255, 255));
    EXPECT_EQ(at(0, 19), argb(255, 255, 255));
    EXPECT_EQ(at(0, 20), argb(0, 0, 0));  // the end pixel is left out
    p.bit_blt(Surface::P, {100, 100, 32, 63}, SheetId::sf, {0, 0});
    p.box(Surface::P, {100, 100}, {103, 124}, {255, 255, 255});
    EXPECT_EQ(at(100, 100), argb(255, 255, 255));
    EXPECT_EQ(at(103, 124), argb(255, 255, 255));
    EXPECT_EQ(at(101, 101), argb(0, 0, 0));  // the inside is filled black
    EXPECT_EQ(at(104, 101), argb(10, 20, 30));
    // Corners given the wrong way round draw the same box.
    p.box(Surface::P, {201, 140}, {202, 120}, {0, 255, 0});
    EXPECT_EQ(at(201, 120), argb(0, 255, 0));
    EXPECT_EQ(at(202, 140), argb(0, 255, 0));
}

}  // namespace
}  // namespace zv
