// The ground: the floor block (sf), a 32 x 32 paving stone with the block's
// earth side below it, and the bottom-border tile (sfondo).
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

constexpr Rgb kStone = hex(0x8A8670);
constexpr Rgb kEarth = hex(0x5E4A38);

// A slab with a bevelled rim and a mottled, gritty face.
void draw_slab(Image& img) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double n = noise(x / 2, y / 2, 11) * 0.6 + noise(x, y, 12) * 0.4;
            img.set(x, y, scaled(kStone, 0.9 + 0.14 * n));
        }
    const Rgb rim_light = scaled(kStone, 1.16);
    const Rgb rim_dark = scaled(kStone, 0.74);
    for (int i = 0; i < 32; ++i) {
        img.set(i, 0, rim_light);
        img.set(0, i, rim_light);
        img.set(i, 31, rim_dark);
        img.set(31, i, rim_dark);
    }
    img.set(0, 31, scaled(kStone, 0.95));
    img.set(31, 0, scaled(kStone, 0.95));
    // Grit: a few single darker grains.
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x)
            if (noise(x, y, 13) < 0.04) img.set(x, y, scaled(img.at(x, y), 0.82));
}

// The earth wall under a raised slab, in layers that darken downwards.
void draw_side(Image& img, int top) {
    for (int y = top; y < img.height(); ++y)
        for (int x = 0; x < 32; ++x) {
            const int depth = y - top;
            const double n = noise(x, y, 21);
            Rgb c = scaled(kEarth, 1.0 - depth * 0.008 + 0.12 * n);
            if (depth % 8 == 7 || (depth % 8 == 0 && noise(x / 3, y, 22) < 0.35))
                c = scaled(kEarth, 0.72);
            img.set(x, y, c);
        }
    for (int x = 0; x < 32; ++x) img.set(x, top, scaled(kEarth, 1.25));
}

Image floor_block() {
    Image img(32, 64, kStone);
    draw_slab(img);
    draw_side(img, 32);
    return img;
}

// Dark masonry along the bottom of the board.
Image border_tile() {
    Image img(32, 32, hex(0x23232D));
    const Rgb brick = hex(0x34344A);
    for (int row = 0; row < 4; ++row) {
        const int shift = row % 2 == 0 ? 0 : 8;
        for (int b = -1; b < 3; ++b) {
            const int x = b * 16 + shift;
            for (int y = row * 8 + 1; y < row * 8 + 7; ++y)
                for (int i = x + 1; i < x + 15; ++i)
                    img.set(i, y, scaled(brick, 0.9 + 0.2 * noise(i, y, 31)));
            for (int i = x + 1; i < x + 15; ++i) img.set(i, row * 8 + 1, scaled(brick, 1.25));
        }
    }
    return img;
}

}  // namespace

void add_terrain(Catalogue& out) {
    out.add("sprites/sf.png", floor_block());
    out.add("sprites/sfondo.png", border_tile());
}

}  // namespace zv::art
