// Pixel art between whole scales: every game pixel keeps its colour across
// its block but for at most one blended screen pixel at each edge, and
// repainted parts start and end on whole screen pixels.
#include "qt/sharp_image.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv::qt {
namespace {

// A row of game pixels alternating black and white, three wide each, so that
// every block at every scale holds pure pixels between its edges.
QImage stripes(int width) {
    QImage image(width, 1, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) image.setPixel(x, 0, (x / 3) % 2 ? 0xFFFFFFFF : 0xFF000000);
    return image;
}

TEST(SharpImage, AnEdgeIsBlendedOverAtMostOneScreenPixel) {
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.5, 3.5}) {
        const QImage game = stripes(48);
        const QImage shown = sharp_picture(game, ratio);
        ASSERT_EQ(shown.width(), qRound(48 * ratio)) << ratio;
        // Between two edges, a run of blended (neither black nor white) screen
        // pixels is never longer than one.
        int blended_run = 0;
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGray(shown.pixel(x, 0));
            blended_run = grey > 8 && grey < 247 ? blended_run + 1 : 0;
            EXPECT_LE(blended_run, 1) << "ratio " << ratio << " at " << x;
        }
        // Every game pixel's colour shows in the screen pixel under its middle.
        for (int g = 0; g < 48; ++g) {
            const int x = static_cast<int>((g + 0.5) * ratio);
            if (g % 3 != 1) continue;  // the middle of each three-wide stripe
            EXPECT_EQ(qGray(shown.pixel(x, 0)), qGray(game.pixel(g, 0)))
                << "ratio " << ratio << " game pixel " << g;
        }
    }
}

TEST(SharpImage, WholeScalesKeepThePictureAsItIs) {
    const QImage game = stripes(12);
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        EXPECT_FALSE(between_whole_scales(ratio));
        EXPECT_EQ(sharp_picture(game, ratio), game);
    }
    EXPECT_TRUE(between_whole_scales(1.5));
}

TEST(SharpImage, RepaintedPartsGrowToWholeRuns) {
    const QRect bounds(0, 0, 481, 576);
    EXPECT_EQ(on_whole_runs({5, 6, 3, 1}, bounds), QRect(4, 4, 4, 4));
    EXPECT_EQ(on_whole_runs({0, 0, 4, 4}, bounds), QRect(0, 0, 4, 4));
    // At the surface's odd edge the part stops at the last pixel.
    EXPECT_EQ(on_whole_runs({478, 570, 3, 6}, bounds), QRect(476, 568, 5, 8));
    // The board's ground is cut round it on whole runs, a little under it.
    EXPECT_EQ(within_whole_runs({112, 8, 481, 576}), QRect(112, 8, 480, 576));
    // Every step's screen size of a run is whole.
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.5, 3.5})
        EXPECT_EQ(kWholeRun * ratio, std::floor(kWholeRun * ratio)) << ratio;
}

}  // namespace
}  // namespace zv::qt
