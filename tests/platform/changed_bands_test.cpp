#include "platform/raster/changed_bands.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// A picture the size of the board, and the same picture as last shown.
struct Pictures {
    Image now{481, 576};
    Image shown{481, 576};
    void change(int x, int y) { now.row(y)[x] = argb(1, 2, 3); }
};

TEST(ChangedBands, NothingChangedGivesNoRectangle) {
    Pictures p;
    EXPECT_TRUE(take_changed_bands(p.now, p.shown).empty());
}

TEST(ChangedBands, EachBandGivesTheBoxAroundItsChangedPixels) {
    Pictures p;
    p.change(10, 33);    // band 1
    p.change(200, 60);   // band 1
    p.change(480, 575);  // the last pixel, in the last (short) band
    p.change(0, 0);
    const std::vector<Rect> want{{0, 0, 1, 1}, {10, 33, 191, 28}, {480, 575, 1, 1}};
    EXPECT_EQ(take_changed_bands(p.now, p.shown), want);
    // What was handed over is now the shown picture: nothing is left to show.
    EXPECT_EQ(p.shown.pixels, p.now.pixels);
    EXPECT_TRUE(take_changed_bands(p.now, p.shown).empty());
}

TEST(ChangedBands, AChangeAcrossABandBorderSplitsInTwo) {
    Pictures p;
    for (int y = 30; y < 34; ++y) p.change(5, y);
    const std::vector<Rect> want{{5, 30, 1, 2}, {5, 32, 1, 2}};
    EXPECT_EQ(take_changed_bands(p.now, p.shown), want);
}

}  // namespace
}  // namespace zv
