/*
 * Checks take_changes, which compares the current picture with the last shown one inside each
 * rectangle drawn on. For each rectangle with any change, it returns the box around the changed
 * pixels. Changes outside every drawn rectangle are not reported. It also copies what it reports
 * into the shown picture, so a second call finds nothing.
 */
#include "platform/raster/changed_parts.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// A picture the size of the board, and the same picture as last shown.
struct Pictures {
    Image now{481, 576};
    Image shown{481, 576};
    void change(int x, int y) { now.row(y)[x] = argb(1, 2, 3); }
};

TEST(ChangedParts, GivesTheBoxAroundTheChangedPixelsOfEachPartDrawnOn) {
    struct Case {
        const char* what;
        std::vector<Point> changed;
        std::vector<Rect> drawn;
        std::vector<Rect> expected;
    };
    // In the third case, pixels (10, 33) and (200, 60) span x 10 to 200 and y 33 to 60, which
    // gives a box 191 wide and 28 high.
    const Case cases[] = {
        {"nothing changed", {}, {{0, 0, 481, 576}}, {}},
        {"nothing drawn on", {{5, 5}}, {}, {}},
        {"two pixels of one part", {{10, 33}, {200, 60}}, {{0, 32, 256, 32}}, {{10, 33, 191, 28}}},
        {"one part each",
         {{0, 0}, {480, 575}},
         {{0, 0, 32, 32}, {448, 544, 33, 32}},
         {{0, 0, 1, 1}, {480, 575, 1, 1}}},
        {"a part with no change", {{40, 40}}, {{0, 0, 32, 32}, {32, 32, 32, 32}}, {{40, 40, 1, 1}}},
    };
    for (const Case& k : cases) {
        Pictures p;
        for (Point c : k.changed) p.change(c.x, c.y);
        EXPECT_EQ(take_changes(p.now, p.shown, k.drawn), k.expected) << k.what;
    }
}

TEST(ChangedParts, WhatWasHandedOverIsNowTheShownPicture) {
    Pictures p;
    p.change(100, 100);
    p.change(101, 130);
    const std::vector<Rect> drawn{{96, 96, 32, 64}};
    EXPECT_EQ(take_changes(p.now, p.shown, drawn), (std::vector<Rect>{{100, 100, 2, 31}}));
    EXPECT_EQ(p.shown.pixels, p.now.pixels);
    EXPECT_TRUE(take_changes(p.now, p.shown, drawn).empty());
}

}  // namespace
}  // namespace zv
