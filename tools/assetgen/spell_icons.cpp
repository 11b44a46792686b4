// The twelve spell icons (magia_0..11), 32 x 32, three per school; the rim
// takes the school's colour: fire, sky, earth, sea.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

// The four school colours give each icon its rim and well; kInk stays only on the outermost ring
// of pixels, rows and columns 0 and 31, which spell_base never overwrites.
constexpr Rgb kFire = hex(0xD2501E);
constexpr Rgb kSky = hex(0x6EAAE6);
constexpr Rgb kEarth = hex(0x8C6E32);
constexpr Rgb kSea = hex(0x1E96A0);
constexpr Rgb kInk = hex(0x140F14);

// A dark well lit from its middle, inside a rim of the school's colour.
Image spell_base(Rgb school) {
    Image img(32, 32, kInk);
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x) {
            // d is the distance from the centre divided by 19, just over the well's half-diagonal,
            // so it reaches 1 only at the well's corners: at (2, 2), hypot(13.5, 13.5) / 19 ≈
            // 1.005, clamped to 1, while the centre pixels give about 0.04 and keep nearly the
            // dimmed school colour.
            const double d = std::hypot(x - 15.5, y - 15.5) / 19;
            img.set(x, y, mixed(scaled(school, 0.55), hex(0x0F0C16), std::min(1.0, d)));
        }
    // The rim lies on rows and columns 1 and 30, with top and left lighter and bottom and right
    // darker. The lit writes for i = 30 come after the dark writes for i = 1, so the corners (30,
    // 1) and (1, 30) end up lit and only (30, 30) is dark.
    for (int i = 1; i < 31; ++i) {
        const Rgb lit = mixed(school, hex(0xFFFFFF), 0.3);
        img.set(i, 1, lit);
        img.set(1, i, lit);
        img.set(i, 30, scaled(school, 0.7));
        img.set(30, i, scaled(school, 0.7));
    }
    return img;
}

// Three stacked discs, each smaller and raised by a fraction of size, put the brightest core high
// in the flame.
void flame(Image& img, Point at, double size) {
    disc(img, at, size, hex(0xE6501E));
    disc(img, {at.x, at.y - size * 0.2}, size * 0.7, hex(0xFFA028));
    disc(img, {at.x, at.y - size * 0.3}, size * 0.35, hex(0xFFF0A0));
}

Image fire_arrow() {
    Image img = spell_base(kFire);
    // Five flames climb the arrow's diagonal in 2.6-pixel steps, shrinking from size 3.6 to 1.8;
    // they are drawn first, so the shaft and head lie over them.
    for (int i = 0; i < 5; ++i) flame(img, {7.0 + i * 2.6, 25.0 - i * 2.6}, 3.6 - i * 0.45);
    thick_line(img, {6, 26}, {22, 10}, 2.0, hex(0x8C5A32));
    polygon(img, {{27, 5}, {18, 9}, {23, 14}}, hex(0xF0F0F5));
    line(img, 26, 6, 20, 11, hex(0xB4B4C3));
    thick_line(img, {5, 23}, {8, 26}, 1.5, hex(0xF5F0DC));  // fletching
    return img;
}

Image fire_sword() {
    Image img = spell_base(kFire);
    // The flames alternate between x = 13.5 and 18.5 on rows 6 to 21, flanking the blade that is
    // drawn over them.
    for (int i = 0; i < 6; ++i) flame(img, {16.0 + (i % 2 ? 2.5 : -2.5), 6.0 + i * 3}, 3.4);
    polygon(img, {{16, 3}, {18.5, 7}, {18.5, 21}, {13.5, 21}, {13.5, 7}}, hex(0xE6E6F0));
    line(img, 16, 5, 16, 20, hex(0xA0A0B4));
    img.fill_rect(9, 21, 14, 2, hex(0xE6B432));
    img.fill_rect(15, 23, 2, 5, hex(0x6E3C1E));
    disc(img, {16, 28.5}, 1.6, hex(0xE6B432));
    return img;
}

// The cyan of the teleport picture on the board, so the icon promises what
// the board will show.
constexpr Rgb kTeleport = hex(0x50C8F0);

// A spiral of cyan light drawn outwards, the figure gone into it.
Image teleport_whirl(Rgb school) {
    Image img = spell_base(school);
    constexpr int kSteps = 120;
    for (int i = 0; i < kSteps; ++i) {
        // 120 steps of 0.12 radians wind about 2.3 turns, with the radius growing from 1 to about
        // 12.1; the vertical squash of 0.9 keeps the spiral inside the rim. The blend runs from
        // the first colour at the centre to almost pure kTeleport at the outer end (t = 119/120).
        const double a = i * 0.12;
        const double r = 1.0 + a * 0.78;
        const Point p = {15.5 + r * std::cos(a), 15.5 + r * std::sin(a) * 0.9};
        disc(img, p, 1.3, mixed(hex(0xFFFFFF), kTeleport, static_cast<double>(i) / kSteps));
    }
    const Point kSparks[] = {{7, 6}, {25, 8}, {6, 24}, {26, 25}};
    // Each spark is one pixel, with a kTeleport pixel to its right and one below it.
    for (const Point s : kSparks) {
        img.set(static_cast<int>(s.x), static_cast<int>(s.y), hex(0xFFFFFF));
        img.set(static_cast<int>(s.x) + 1, static_cast<int>(s.y), kTeleport);
        img.set(static_cast<int>(s.x), static_cast<int>(s.y) + 1, kTeleport);
    }
    return img;
}

// The shimmering column itself, as the board shows it where the wizard stands.
Image teleport_column(Rgb school) {
    Image img = spell_base(school);
    for (int y = 4; y < 28; ++y)
        for (int x = 6; x < 26; ++x) {
            // across is 0 on the centre line and 1 ten pixels out. The strength a falls off as 1 -
            // across² and is modulated by a diagonal sine ripple. Pixels with a ≤ 0.25 keep the
            // well, which frays the column: at x = 6, across = 0.95 gives at most about 0.1, so
            // the outermost columns stay empty.
            const double across = std::abs(x - 15.5) / 10;
            const double a = (1 - across * across) * (0.55 + 0.45 * std::sin(y * 0.7 + x * 0.3));
            if (a > 0.25) img.set(x, y, mixed(kTeleport, hex(0xFFFFFF), a * 0.8));
        }
    ellipse(img, {15.5, 26}, 10, 2.5, mixed(kTeleport, hex(0xFFFFFF), 0.5));
    ellipse(img, {15.5, 26}, 6, 1.5, hex(0xF5FFFF));
    return img;
}

// A rock flung with a green glow, trailing speed lines.
Image magic_stone(Rgb school) {
    Image img = spell_base(school);
    // The speed lines go first, then the glow disc, the rock and its lit facet, each layer
    // covering the one before.
    for (int i = 0; i < 3; ++i)
        thick_line(img, {4, 14.0 + i * 4}, {12, 12.0 + i * 4}, 1.2, hex(0x78DC8C));
    disc(img, {19, 15}, 8.5, hex(0x2D6E3C));
    polygon(img, {{13, 12}, {17, 8}, {24, 9}, {26, 15}, {23, 21}, {15, 22}, {12, 17}},
            hex(0x8C8272));
    polygon(img, {{14, 12}, {17, 9}, {22, 10}, {18, 13}}, hex(0xBEB4A0));
    line(img, 17, 15, 22, 17, hex(0x64D278));
    line(img, 19, 13, 18, 19, hex(0x64D278));
    return img;
}

// A head and shoulders turned to cracked stone.
Image stone_skin() {
    Image img = spell_base(kEarth);
    const Rgb stone = hex(0x9B968C);
    ellipse(img, {16, 27}, 11, 7, scaled(stone, 0.85));
    disc(img, {16, 12}, 7, stone);
    // Only pixels that still hold exactly one of the figure's two colours are shaded, so the well
    // and rim are untouched. Sampling noise at half resolution makes the grain come in 2 × 2
    // blocks. The cracks and eyes are drawn afterwards and keep flat colours.
    for (int y = 4; y < 30; ++y)
        for (int x = 4; x < 28; ++x)
            if (img.at(x, y) == stone || img.at(x, y) == scaled(stone, 0.85))
                img.set(x, y, scaled(img.at(x, y), 0.88 + 0.24 * noise(x / 2, y / 2, 91)));
    const Rgb crack = hex(0x46413C);
    line(img, 12, 8, 15, 12, crack);
    line(img, 15, 12, 14, 16, crack);
    line(img, 19, 22, 22, 27, crack);
    img.fill_rect(13, 11, 2, 1, hex(0x2D2823));
    img.fill_rect(18, 11, 2, 1, hex(0x2D2823));
    return img;
}

// A golem's head rising out of a summoning circle.
Image summoning() {
    Image img = spell_base(kEarth);
    // The inner ellipse covers the middle of the outer one, so only a band remains as the circle.
    ellipse(img, {16, 24}, 12, 4.5, hex(0x50C85A));
    ellipse(img, {16, 24}, 10, 3, hex(0x1E3C23));
    // The map is 11 columns by 10 rows placed at (9, 8), covering columns 9 to 19 and rows 8 to
    // 17.
    stamp(img, 9, 8,
          {
              "...lllmm...",  //
              "..lmmmmmd..",  //
              ".lmmmmmmmd.",  //
              ".mEEmmmEEd.",  //
              ".mmmmmmmmd.",  //
              ".lmdkkkkdd.",  //
              "..mmmmmmd..",  //
              ".lmmmmmmmd.",  //
              "lmmmmmmmmmd",  //
              "lmmmmmmmmmd",  //
          },
          {{'l', hex(0x8CC878)},
           {'m', hex(0x4B7846)},
           {'d', hex(0x2D4628)},
           {'k', hex(0x2A2420)},
           {'E', hex(0x9BFF78)}});
    return img;
}

// Three rolling waves.
Image waves() {
    Image img = spell_base(kSea);
    for (int row = 0; row < 3; ++row) {
        // The waves sit at rows 10, 17 and 24, each with amplitude 2.2. The phase shifts by three
        // units per row, so the crests do not line up. Discs every quarter pixel merge into a
        // solid stroke, and the blend weight is 0, 0.5 and 1 from the top wave down.
        const double base = 10.0 + row * 7;
        for (double x = 4; x < 28; x += 0.25) {
            const double y = base + 2.2 * std::sin((x + row * 3) * 0.55);
            disc(img, {x, y}, 1.2, mixed(hex(0xDCF5FF), hex(0x3CA0DC), row / 2.0));
        }
    }
    return img;
}

// A drop of water over a whirlpool.
Image whirlpool() {
    Image img = spell_base(kSea);
    for (int i = 0; i < 100; ++i) {
        // 100 steps of 0.15 radians take the radius to about 14.4. The vertical extent is squashed
        // to 0.35, so the spiral lies as a flat whirl centred at (16, 23), under the drop.
        const double a = i * 0.15;
        const double r = 1 + a * 0.9;
        disc(img, {16 + r * std::cos(a), 23 + r * std::sin(a) * 0.35}, 0.9,
             mixed(hex(0xB4F0FF), hex(0x1E78B4), i / 100.0));
    }
    polygon(img, {{16, 3}, {21, 11}, {11, 11}}, hex(0x3CA0F0));
    disc(img, {16, 12.5}, 5.2, hex(0x3CA0F0));
    disc(img, {14.5, 11.5}, 1.6, hex(0xDCF5FF));
    return img;
}

// A tall wave curling over, foam on its crest.
Image tidal_wave() {
    Image img = spell_base(kSea);
    // The map is 24 columns by 18 rows placed at (4, 6), filling columns 4 to 27 and rows 6 to 23.
    stamp(img, 4, 6,
          {
              "..........wwwww.........",  //
              "........wwbbbbbww.......",  //
              ".......wbbBBBBbbbw......",  //
              "......wbBBBBBBBBbbw.....",  //
              ".....wbBBBDDDDBBBbw.....",  //
              ".....wbBBDD...wDBBw.....",  //
              "....wbBBDD.....wBBw.....",  //
              "....wbBBD.......ww......",  //
              "...wbBBBD...............",  //
              "...wbBBDD.........w..w..",  //
              "..wbBBBD.........wbw.bw.",  //
              "..wbBBBDD.......wbBbwBbw",  //
              ".wbBBBBBDDD....wbBBBBBBw",  //
              ".wbBBBBBBBDDDDDbBBBBBBBw",  //
              "wbBBBBBBBBBBBBBBBBBBBBBw",  //
              "bBBBBBBBBBBBBBBBBBBBBBBb",  //
              "BBBBBBBBBBBBBBBBBBBBBBBB",  //
              "DDDDDDDDDDDDDDDDDDDDDDDD",  //
          },
          {{'w', hex(0xF0FAFF)}, {'b', hex(0x78D2F5)}, {'B', hex(0x2D8CD2)}, {'D', hex(0x1E509B)}});
    return img;
}

// The school of the sea has no spell yet: its icons are drawn in grey and
// dimmed, so they do not look as if a click would do something.
Image greyed(const Image& icon) {
    Image out = icon;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Rgb c = icon.at(x, y);
            // The Rec. 601 luma weights reduce each pixel to one brightness, and 0.65 dims it: an
            // input of 255 on all channels becomes 166. Pixels are read from the input and written
            // to the copy, which keeps the input's size.
            const double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            const auto grey = static_cast<std::uint8_t>(std::lround(0.65 * luma));
            out.set(x, y, {grey, grey, grey});
        }
    return out;
}

}  // namespace

void add_spell_icons(Catalogue& out) {
    // File numbers follow array order: 0 to 2 are fire (the third is the whirl in fire colours), 3
    // to 5 sky, 6 to 8 earth and 9 to 11 the greyed sea icons. Reordering the array renames the
    // files.
    const Image kIcons[] = {fire_arrow(),          fire_sword(),         teleport_whirl(kFire),
                            teleport_column(kSky), teleport_whirl(kSky), magic_stone(kSky),
                            magic_stone(kEarth),   stone_skin(),         summoning(),
                            greyed(waves()),       greyed(whirlpool()),  greyed(tidal_wave())};
    int k = 0;
    for (const Image& icon : kIcons) out.add("screens/magia_" + std::to_string(k++) + ".png", icon);
}

}  // namespace zv::art
