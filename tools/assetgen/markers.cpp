// Markers: the ring on the ground under a wizard (CPG), the blinking ring under
// the selected one (CPGS, two pictures per team) and the turn markers beside
// the hat (t_dafare, t_fatto).
#include <cmath>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

// The ring lies round the wizard's feet: the game draws it 8 px above the
// cell, so its middle row 26 is the cell's row 18.
constexpr Point kFeet = {15.0, 26.0};

void ellipseRing(Image& img, Point c, double rx, double ry, double width, Rgb colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double u = (x + 0.5 - c.x) / rx;
            const double v = (y + 0.5 - c.y) / ry;
            const double d = std::sqrt(u * u + v * v);
            if (d <= 1.0 && d >= 1.0 - width / ry) img.set(x, y, colour);
        }
}

Image groundRing(Rgb team) {
    Image img(32, 32, kWhiteKey);
    ellipse(img, kFeet, 12.5, 5.0, scaled(team, 0.45));
    ellipseRing(img, kFeet, 12.5, 5.0, 1.6, team);
    ellipseRing(img, kFeet, 12.5, 5.0, 0.7, scaled(team, 0.6));
    return img;
}

// The selected ring: brighter, thicker and fenced by four arrows; the two
// blink pictures swap the ring's glow and push the arrows in and out.
Image selectedRing(Rgb team, int phase) {
    Image img(32, 32, kWhiteKey);
    const Rgb bright = mixed(team, hex(0xFFFFFF), phase == 0 ? 0.45 : 0.2);
    ellipse(img, kFeet, 13.5, 5.5, mixed(team, hex(0x000000), 0.3));
    ellipseRing(img, kFeet, 13.5, 5.5, 2.2, bright);
    ellipseRing(img, kFeet, 13.5, 5.5, 0.8, scaled(team, 0.55));
    const Rgb arrow = phase == 0 ? hex(0xFFE650) : hex(0xF0B428);
    const int out = phase == 0 ? 0 : 1;
    const int cx = static_cast<int>(kFeet.x);
    const int cy = static_cast<int>(kFeet.y);
    for (int i = 0; i < 3; ++i) {
        line(img, 0 + out + i, cy - i, 0 + out + i, cy + i, arrow);    // left
        line(img, 30 - out - i, cy - i, 30 - out - i, cy + i, arrow);  // right
    }
    line(img, cx - 2, 31 - out - 2, cx + 2, 31 - out - 2, arrow);  // below
    line(img, cx - 1, 31 - out - 1, cx + 1, 31 - out - 1, arrow);
    img.set(cx, 31 - out, arrow);
    outline(img, kWhiteKey, hex(0x1E1E28));
    return img;
}

// The wizard may still act: a gold gem left of the hat, over the gauge.
Image toDo() {
    Image img(32, 32, kMagentaKey);
    stamp(img, 1, 0,
          {
              "...y...",  //
              "..yYy..",  //
              ".yYWYy.",  //
              "yYYWYYo",  //
              ".yYYYo.",  //
              "..yYo..",  //
              "...o...",  //
          },
          {{'y', hex(0xF0C828)}, {'Y', hex(0xFFE66E)}, {'W', hex(0xFFFADC)}, {'o', hex(0xB47814)}});
    outline(img, kMagentaKey, hex(0x281E14), true);
    return img;
}

// The wizard has acted: a small grey tick in the same place.
Image done() {
    Image img(32, 32, kMagentaKey);
    stamp(img, 1, 0,
          {
              "......g",  //
              ".....gG",  //
              "g...gG.",  //
              "Gg.gG..",  //
              ".GgG...",  //
              "..G....",  //
          },
          {{'g', hex(0xAAB4AA)}, {'G', hex(0x78827A)}});
    outline(img, kMagentaKey, hex(0x28282D), true);
    return img;
}

// Never drawn by the game: its size sets the turn markers' size.
Image casting() {
    Image img(32, 32, kMagentaKey);
    ring(img, {16, 16}, 9, 12, hex(0x8C5AD2));
    ring(img, {16, 16}, 3, 5, hex(0xDCC8FF));
    return img;
}

}  // namespace

void addMarkers(Catalogue& out) {
    // Index = team: 1 blue, 2 red; 0 and 3 are spare colours.
    const Rgb kTeams[] = {hex(0x8C8C96), hex(0x285AE6), hex(0xD22D2D), hex(0x32B446)};
    for (int k = 0; k < 4; ++k)
        out.add("sprites/CPG_" + std::to_string(k) + ".png", groundRing(kTeams[k]), kWhiteKey);
    // Index = team + blink phase (0 or 3); 0, 3 and 6 are spare.
    const Rgb kSelected[] = {kTeams[0], kTeams[1], kTeams[2], kTeams[0],
                             kTeams[1], kTeams[2], kTeams[3]};
    for (int k = 0; k < 7; ++k)
        out.add("sprites/CPGS_" + std::to_string(k) + ".png",
                selectedRing(kSelected[k], k >= 3 && k < 6 ? 1 : 0), kWhiteKey);
    out.add("sprites/t_dafare.png", toDo(), kMagentaKey);
    out.add("sprites/t_fatto.png", done(), kMagentaKey);
    out.add("sprites/castando.png", casting());
}

}  // namespace zv::art
