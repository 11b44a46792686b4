// The status panel's four icons, on the panel's black: hit points (a heart),
// mana (a drop), physical defence (a shield) and magic defence (a rune).
#include <cmath>
#include <numbers>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

constexpr Rgb kPanel = hex(0x000000);

Image heart() {
    // The heart is 25 by 24, unlike the other 32 by 32 icons. Its lobes and point are drawn first
    // in the darker colour, then redrawn smaller and slightly raised in the brighter one, which
    // leaves a dark border at the sides and bottom.
    Image img(25, 24, kPanel);
    disc(img, {8, 8.5}, 6.2, hex(0xB4141E));
    disc(img, {17, 8.5}, 6.2, hex(0xB4141E));
    polygon(img, {{2.2, 10}, {22.8, 10}, {12.5, 22}}, hex(0xB4141E));
    disc(img, {8, 8}, 5, hex(0xE6323C));
    disc(img, {17, 8}, 5, hex(0xE6323C));
    polygon(img, {{3.5, 10}, {21.5, 10}, {12.5, 20}}, hex(0xE6323C));
    disc(img, {6.5, 6.5}, 1.8, hex(0xFFB4B4));
    return img;
}

Image mana_drop() {
    Image img(32, 32, kPanel);
    // The drop is layered like the heart: a darker drop, a smaller brighter drop inside it, a
    // third tone in its belly and an ellipse as the highlight.
    polygon(img, {{16, 2}, {25, 17}, {7, 17}}, hex(0x1E46B4));
    disc(img, {16, 20}, 9.4, hex(0x1E46B4));
    polygon(img, {{16, 4.5}, {23.5, 17}, {8.5, 17}}, hex(0x3C78F0));
    disc(img, {16, 20}, 8, hex(0x3C78F0));
    disc(img, {16.5, 21}, 5, hex(0x5A96FF));
    ellipse(img, {12.5, 18}, 1.6, 3.2, hex(0xDCF0FF));
    return img;
}

Image shield() {
    Image img(32, 32, kPanel);
    const Rgb steel = hex(0xA0A5B4);
    polygon(img, {{5, 4}, {27, 4}, {27, 15}, {16, 29}, {5, 15}}, hex(0x50556E));
    polygon(img, {{7, 6}, {25, 6}, {25, 15}, {16, 26.5}, {7, 15}}, steel);
    // Only the right half of the inner plate is darkened, which gives the shield a ridge down its
    // middle that the vertical bar then covers.
    polygon(img, {{16, 6}, {25, 6}, {25, 15}, {16, 26.5}}, scaled(steel, 0.8));
    img.fill_rect(15, 6, 2, 20, hex(0xE6B432));
    img.fill_rect(7, 12, 18, 2, hex(0xE6B432));
    line(img, 7, 6, 15, 6, hex(0xDCE1F0));
    return img;
}

Image rune() {
    Image img(32, 32, kPanel);
    const Point c = {16, 16};
    ring(img, c, 11.5, 14, hex(0x7832C8));
    ring(img, c, 12, 13.2, hex(0xC88CFF));
    // Each of the six chords joins the point at angle k·60° to the one 120° further on, which
    // draws both triangles of a hexagram with each edge exactly once, at radius 10 inside the
    // rings.
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3;
        const double b = a + 2 * std::numbers::pi / 3;
        thick_line(img, {c.x + 10 * std::cos(a), c.y + 10 * std::sin(a)},
                   {c.x + 10 * std::cos(b), c.y + 10 * std::sin(b)}, 1.2, hex(0xB478FF));
    }
    disc(img, c, 3.2, hex(0xF0DCFF));
    return img;
}

}  // namespace

void add_status_icons(Catalogue& out) {
    out.add("screens/Picture37.png", heart());
    out.add("screens/Picture38.png", mana_drop());
    out.add("screens/Picture19.png", shield());
    out.add("screens/Picture21.png", rune());
}

}  // namespace zv::art
