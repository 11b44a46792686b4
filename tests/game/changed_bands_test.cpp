#include "platform/qt/changed_bands.h"

#include <gtest/gtest.h>

#include <random>

namespace zv::qt {
namespace {

// A picture the size of the board, shown as it is.
struct Pictures {
    Image now{481, 576};
    ShownPicture shown{now};
    void change(int x, int y) { now.row(y)[x] = argb(1, 2, 3); }
};

TEST(ChangedBands, NothingChangedGivesNoRectangle) {
    Pictures p;
    EXPECT_TRUE(p.shown.take_changed_bands(p.now).empty());
}

TEST(ChangedBands, EachBandGivesTheBoxAroundItsChangedStretches) {
    Pictures p;
    p.change(10, 33);    // band 1, stretch 0
    p.change(200, 60);   // band 1, stretch 6
    p.change(480, 575);  // the last pixel, alone in the last stretch of the last (short) band
    p.change(0, 0);
    const std::vector<QRect> want{{0, 0, 32, 1}, {0, 33, 224, 28}, {480, 575, 1, 1}};
    EXPECT_EQ(p.shown.take_changed_bands(p.now), want);
    // What was handed over is now the shown picture: nothing is left to show.
    EXPECT_TRUE(p.shown.take_changed_bands(p.now).empty());
}

TEST(ChangedBands, AChangeAcrossABandBorderSplitsInTwo) {
    Pictures p;
    for (int y = 30; y < 34; ++y) p.change(5, y);
    const std::vector<QRect> want{{0, 30, 32, 2}, {0, 32, 32, 2}};
    EXPECT_EQ(p.shown.take_changed_bands(p.now), want);
}

// On a noisy picture, any change of one pixel, or of two neighbours sharing a
// word, by one bit or by a random value, is seen, inside the rectangle given.
TEST(ChangedBands, EveryChangeOfOnePixelOrAPairIsSeen) {
    std::mt19937 engine(8);
    const auto random = [&engine] { return static_cast<uint32_t>(engine()); };
    Image now(481, 576);
    for (uint32_t& pixel : now.pixels) pixel = random();
    ShownPicture shown(now);
    for (int trial = 0; trial < 3000; ++trial) {
        const int x = static_cast<int>(random() % 481);
        const int y = static_cast<int>(random() % 576);
        const int count = (x % 2 == 0 && x < 480 && trial % 2) ? 2 : 1;
        for (int i = 0; i < count; ++i)
            now.row(y)[x + i] ^= trial % 3 ? 1u << (random() % 32) : random() | 1u;
        const std::vector<QRect> rects = shown.take_changed_bands(now);
        ASSERT_EQ(rects.size(), 1u) << "trial " << trial;
        EXPECT_TRUE(rects[0].contains(x, y) && rects[0].contains(x + count - 1, y))
            << "trial " << trial;
    }
}

}  // namespace
}  // namespace zv::qt
