#include "platform/raster/raster_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

TEST_F(Raster, BlendIsTheNearestValueForEveryChannelPairAndAlpha) {
    // Source (x, y) carries x in red and y in green; the destination the other
    // way round, so every pair of channel values meets once per alpha.
    Image src(256, 256), dst(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const auto r = static_cast<uint8_t>(x), g = static_cast<uint8_t>(y);
            src.row(y)[x] = argb(r, g, static_cast<uint8_t>(255 - x));
            dst.row(y)[x] = argb(g, r, static_cast<uint8_t>(y ^ x));
        }
    p.set_sheet(SheetId::passo, src);
    p.set_sheet(SheetId::sfondo, dst);
    auto channel = [](uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xFF); };
    long mismatches = 0;
    for (int a = 0; a <= 255; ++a) {
        p.bit_blt(Surface::P, {0, 0, 256, 256}, SheetId::sfondo, {0, 0});
        p.alpha_blend(Surface::P, {0, 0, 256, 256}, SheetId::passo, {0, 0, 256, 256},
                      static_cast<uint8_t>(a));
        const Image& out = p.surface(Surface::P);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const uint32_t got = out.at(x, y);
                mismatches += (got >> 24) != 0xFF;
                for (int shift : {0, 8, 16}) {
                    const int s = channel(src.at(x, y), shift), d = channel(dst.at(x, y), shift);
                    const double exact = s * a / 255.0 + d * (1 - a / 255.0);
                    mismatches += channel(got, shift) != static_cast<int>(std::floor(exact + 0.5));
                }
            }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(Raster, BlendOfAOneColourSheetIsTheNearestValue) {
    // A one-colour source takes a path of its own: every destination value of
    // every channel under every alpha, for a spread of source values.
    Image dst(256, 1);
    for (int x = 0; x < 256; ++x)
        dst.row(0)[x] = argb(static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x),
                             static_cast<uint8_t>(x ^ 0x5A));
    p.set_sheet(SheetId::sfondo, dst);
    auto channel = [](uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xFF); };
    long mismatches = 0;
    for (int s = 0; s <= 255; s += 3) {
        const uint32_t colour = argb(static_cast<uint8_t>(s), static_cast<uint8_t>(255 - s),
                                     static_cast<uint8_t>(s / 2));
        p.set_sheet(SheetId::passo, Image(256, 1, colour));
        for (int a = 0; a <= 255; ++a) {
            p.bit_blt(Surface::P, {0, 0, 256, 1}, SheetId::sfondo, {0, 0});
            p.alpha_blend(Surface::P, {0, 0, 256, 1}, SheetId::passo, {0, 0, 256, 1},
                          static_cast<uint8_t>(a));
            for (int x = 0; x < 256; ++x) {
                const uint32_t got = at(x, 0);
                mismatches += (got >> 24) != 0xFF;
                for (int shift : {0, 8, 16}) {
                    const int c = channel(colour, shift), d = channel(dst.at(x, 0), shift);
                    const double exact = c * a / 255.0 + d * (1 - a / 255.0);
                    mismatches += channel(got, shift) != static_cast<int>(std::floor(exact + 0.5));
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(Raster, KeyedSheetsUnderOtherOperations) {
    // The decoration strip keeps its red key as transparent pixels; with another
    // key, an opaque copy or a blend those pixels count as red.
    p.transparent_blt(Surface::P, {0, 0, 32, 32}, SheetId::addobbo, {32, 0, 32, 32}, kKeyWhite);
    EXPECT_EQ(at(0, 0), argb(255, 0, 0));
    EXPECT_EQ(at(4, 4), argb(0, 200, 0));
    p.clear(Surface::P);
    p.bit_blt(Surface::P, {0, 0, 32, 32}, SheetId::addobbo, {32, 0});
    EXPECT_EQ(at(1, 1), argb(255, 0, 0));
    p.clear(Surface::P);
    p.alpha_blend(Surface::P, {0, 0, 32, 32}, SheetId::addobbo, {32, 0, 32, 32}, 51);
    EXPECT_EQ(at(1, 1), argb(51, 0, 0));
    EXPECT_EQ(at(5, 5), argb(0, 40, 0));
}

TEST_F(Raster, LinesLeaveOutTheirEndPixelInEveryDirection) {
    struct Case {
        Point a, b;
        std::vector<Point> drawn, not_drawn;
    };
    for (const auto& c : std::vector<Case>{
             {{5, 9}, {5, 6}, {{5, 9}, {5, 7}}, {{5, 6}, {5, 10}}},
             {{3, 2}, {7, 2}, {{3, 2}, {6, 2}}, {{7, 2}, {2, 2}}},
             {{7, 4}, {3, 4}, {{7, 4}, {4, 4}}, {{3, 4}}},
             {{10, 10}, {13, 13}, {{10, 10}, {12, 12}}, {{13, 13}}},
             {{-3, 20}, {4, 20}, {{0, 20}, {3, 20}}, {{4, 20}}},  // clipped on the left
             {{478, 30}, {490, 30}, {{478, 30}, {480, 30}}, {}},  // and on the right
             {{40, 570}, {40, 600}, {{40, 570}, {40, 575}}, {}},  // and at the bottom
             {{40, -5}, {40, 2}, {{40, 0}, {40, 1}}, {{40, 2}}},  // and at the top
             {{9, 9}, {9, 9}, {}, {{9, 9}}},                      // no length, no pixel
         }) {
        p.clear(Surface::P);
        p.line(Surface::P, c.a, c.b, {0, 0, 255});
        for (Point q : c.drawn) EXPECT_EQ(at(q.x, q.y), argb(0, 0, 255)) << q.x << "," << q.y;
        for (Point q : c.not_drawn) EXPECT_EQ(at(q.x, q.y), argb(0, 0, 0)) << q.x << "," << q.y;
    }
}

TEST_F(Raster, BoxHangingOffTheSurfaceKeepsItsVisibleOutline) {
    p.bit_blt(Surface::P, {0, 0, 32, 63}, SheetId::sf, {0, 0});
    p.box(Surface::P, {-2, 10}, {5, 20}, {0, 255, 0});
    EXPECT_EQ(at(0, 10), argb(0, 255, 0));   // top edge
    EXPECT_EQ(at(5, 15), argb(0, 255, 0));   // right edge
    EXPECT_EQ(at(0, 15), argb(0, 0, 0));     // inside: the left edge is off the surface
    EXPECT_EQ(at(6, 15), argb(10, 20, 30));  // outside is untouched
    p.box(Surface::P, {470, 570}, {490, 590}, {0, 255, 0});
    EXPECT_EQ(at(470, 575), argb(0, 255, 0));
    EXPECT_EQ(at(480, 575), argb(0, 0, 0));
}

}  // namespace
}  // namespace zv
