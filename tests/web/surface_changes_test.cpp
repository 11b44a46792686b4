// The page repaints only what changed of a surface: the parts it is given must
// cover every changed pixel, with the right bytes, and nothing else.
#include "web/surface_changes.h"

#include <gtest/gtest.h>

#include "platform/raster/draw_list.h"

namespace zv::web {
namespace {

// Every tile of a picture, as a platform gives them when all was drawn on.
std::vector<Rect> all_of(const Image& picture) {
    TileMask tiles(picture.width, picture.height);
    // With every tile marked, take compares the whole picture.
    tiles.mark_all();
    return tiles.runs();
}

// The RGBA bytes of one pixel of a taken rectangle.
std::array<uint8_t, 4> pixel_of(const SurfaceChanges& c, size_t rect, int x, int y) {
    // rgba holds the rectangles' bytes back to back, 4 per pixel, row by row. The earlier
    // rectangles are skipped first. In a first rectangle 5 wide at the origin, pixel (4, 2) starts
    // at 4*(2*5+4) = 56.
    size_t at = 0;
    for (size_t i = 0; i < rect; ++i)
        at += static_cast<size_t>(4 * c.rects()[i].w * c.rects()[i].h);
    const Rect r = c.rects()[rect];
    at += static_cast<size_t>(4 * ((y - r.y) * r.w + (x - r.x)));
    return {c.rgba()[at], c.rgba()[at + 1], c.rgba()[at + 2], c.rgba()[at + 3]};
}

TEST(SurfaceChanges, TakesTheFirstPictureWholeThenNothingWhileItStays) {
    Image picture(5, 3, argb(10, 20, 30));
    picture.row(2)[4] = argb(200, 100, 50);
    SurfaceChanges c;
    // With nothing to compare against, the whole picture is given as one rectangle.
    c.take(picture, all_of(picture));
    ASSERT_EQ(c.rects(), (std::vector<Rect>{{0, 0, 5, 3}}));
    // Each pixel comes out as red, green, blue, then alpha 255.
    EXPECT_EQ(pixel_of(c, 0, 0, 0), (std::array<uint8_t, 4>{10, 20, 30, 255}));
    EXPECT_EQ(pixel_of(c, 0, 4, 2), (std::array<uint8_t, 4>{200, 100, 50, 255}));
    // The same pixels taken again give no rectangles and no bytes.
    c.take(picture, all_of(picture));
    EXPECT_TRUE(c.rects().empty());
    EXPECT_TRUE(c.rgba().empty());
}

TEST(SurfaceChanges, GivesOneRectangleATileRowAroundItsChangedPixels) {
    struct Case {
        const char* what;
        std::vector<Point> changed;
        std::vector<Rect> expected;
    };
    // Changed pixels in one tile row merge into their bounding box: (2, 30) and (60, 5) span x
    // 2..60 and y 5..30, so 59 by 26. Pixels at y 31 and 32 lie in different rows, so they stay
    // apart.
    const Case cases[] = {
        {"one pixel", {{7, 3}}, {{7, 3, 1, 1}}},
        {"two corners of one row of tiles", {{2, 30}, {60, 5}}, {{2, 5, 59, 26}}},
        {"across the edge of two rows", {{10, 31}, {10, 32}}, {{10, 31, 1, 1}, {10, 32, 1, 1}}},
        {"far apart, two rows", {{0, 0}, {63, 70}}, {{0, 0, 1, 1}, {63, 70, 1, 1}}},
    };
    for (const Case& k : cases) {
        Image picture(64, 80, argb(1, 2, 3));
        SurfaceChanges c;
        c.take(picture, all_of(picture));
        for (Point p : k.changed) picture.row(p.y)[p.x] = argb(9, 8, 7);
        c.take(picture, all_of(picture));
        EXPECT_EQ(c.rects(), k.expected) << k.what;
        for (Point p : k.changed) {
            for (size_t i = 0; i < c.rects().size(); ++i) {
                const Rect r = c.rects()[i];
                // Only rectangles that contain the pixel are checked.
                if (p.x < r.x || p.x >= r.x + r.w || p.y < r.y || p.y >= r.y + r.h) continue;
                EXPECT_EQ(pixel_of(c, i, p.x, p.y), (std::array<uint8_t, 4>{9, 8, 7, 255}))
                    << k.what;
            }
        }
        // A third take of the unchanged picture must give nothing, so the second take became the
        // new base.
        c.take(picture, all_of(picture));
        EXPECT_TRUE(c.rects().empty()) << k.what << ": taken once only";
    }
}

TEST(SurfaceChanges, TakesAPictureOfAnotherSizeWhole) {
    SurfaceChanges c;
    // A picture of a new size is given whole even with no tiles marked: 6 by 2 pixels at 4 bytes
    // each makes 48.
    c.take(Image(4, 4), {});
    c.take(Image(6, 2), {});
    EXPECT_EQ(c.rects(), (std::vector<Rect>{{0, 0, 6, 2}}));
    EXPECT_EQ(c.rgba().size(), 6u * 2u * 4u);
}

}  // namespace
}  // namespace zv::web
