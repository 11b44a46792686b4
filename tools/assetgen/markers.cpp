// Markers: the disc on the ground under a wizard (CPG), the blinking disc and
// brackets of the selected one (CPGS, two pictures per team) and the turn markers beside
// the hat (t_dafare, t_fatto).
#include <cmath>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

// The marker is drawn 8 px above the cell, the figure 12 px above it: the
// figure's feet stand on the marker's row 26, its robe covers columns 7..22
// from row 8 down and its hat reaches above the frame. A disc under the feet,
// as wide as the cell, and a ring of light round the whole figure carry the
// team's colour where the figure leaves the floor bare.
constexpr Point kDisc = {16.0, 25.0};
constexpr double kDiscX = 15.8;
constexpr double kDiscY = 6.6;
constexpr Point kAura = {16.0, 16.5};
constexpr double kAuraX = 14.9;
constexpr double kAuraY = 14.9;

// Team 1's ring is whole, team 2's broken into dashes: the teams differ in
// shape as well as colour.
enum class Stroke { Solid, Dashed };
constexpr int kDashes = 10;

void ellipse_ring(Image& img, Point c, double rx, double ry, double width, Rgb colour,
                  Stroke stroke = Stroke::Solid) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double u = (x + 0.5 - c.x) / rx;
            const double v = (y + 0.5 - c.y) / ry;
            const double d = std::sqrt(u * u + v * v);
            const double turn = (std::atan2(v, u) + M_PI) / (2 * M_PI);
            const bool gap = stroke == Stroke::Dashed &&
                             static_cast<int>(std::floor(turn * 2 * kDashes)) % 2 == 1;
            if (d <= 1.0 && d >= 1.0 - width / ry && !gap) img.set(x, y, colour);
        }
}

// A team's sign: a ring round the figure and a disc under it, each with a
// bright rim round a full body of the team's colour, darker where the feet stand.
void team_disc(Image& img, Rgb rim, Rgb body, Rgb heart, Stroke stroke) {
    const Rgb edge = scaled(body, 0.4);
    ellipse_ring(img, kAura, kAuraX + 0.6, kAuraY + 0.6, 4.2, edge, stroke);
    ellipse_ring(img, kAura, kAuraX, kAuraY, 3.0, body, stroke);
    ellipse_ring(img, kAura, kAuraX, kAuraY, 1.2, rim, stroke);
    ellipse(img, kDisc, kDiscX + 0.2, kDiscY + 0.6, edge);
    ellipse(img, kDisc, kDiscX, kDiscY, body);
    ellipse(img, {kDisc.x, kDisc.y - 0.5}, kDiscX - 6, kDiscY - 2.5, heart);
    ellipse_ring(img, kDisc, kDiscX, kDiscY, 1.7, rim);
}

Image ground_disc(Rgb team, Stroke stroke) {
    Image img(32, 32, kKeyWhite);
    team_disc(img, mixed(team, hex(0xFFFFFF), 0.35), team, scaled(team, 0.75), stroke);
    return img;
}

// Four corner brackets that frame the whole figure, from above its shoulders
// to beside its feet.
void brackets(Image& img, Rgb colour) {
    const Rgb ink = hex(0x14141C);
    Image marks(32, 32, kKeyWhite);
    for (const int side : {0, 1})
        for (const int end : {0, 1}) {
            const int x = side == 0 ? 1 : 26;
            const int y = end == 0 ? 1 : 26;
            const int corner_x = side == 0 ? x : x + 4;
            const int corner_y = end == 0 ? y : y + 4;
            marks.fill_rect(x, corner_y, 5, 1, colour);
            marks.fill_rect(corner_x, y, 1, 5, colour);
            marks.fill_rect(x, corner_y + (end == 0 ? 1 : -1), 5, 1, colour);
            marks.fill_rect(corner_x + (side == 0 ? 1 : -1), y, 1, 5, colour);
        }
    outline(marks, kKeyWhite, ink, true);
    img.draw_keyed(marks, 0, 0, kKeyWhite);
}

// The selected wizard's marker blinks between a flash of white and gold and
// the team's own deep colour, and its brackets blink with it.
Image selected_disc(Rgb team, Stroke stroke, int phase) {
    Image img(32, 32, kKeyWhite);
    if (phase == 0) {
        team_disc(img, hex(0xFFF5B4), mixed(team, hex(0xFFFFFF), 0.45),
                  mixed(team, hex(0xFFFFFF), 0.3), stroke);
        brackets(img, hex(0xFFE650));
    } else {
        team_disc(img, team, scaled(team, 0.55), scaled(team, 0.4), stroke);
        brackets(img, scaled(team, 0.8));
    }
    return img;
}

// The wizard may still act: a gold gem left of the hat, over the gauge.
Image to_do() {
    Image img(32, 32, kKeyMagenta);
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
    outline(img, kKeyMagenta, hex(0x281E14), true);
    return img;
}

// The wizard has acted: a bold white tick in the same place, as plain to see
// as the gem but colourless, so the gem still draws the eye first.
Image done() {
    Image img(32, 32, kKeyMagenta);
    stamp(img, 1, 0,
          {
              ".....ww",  //
              "....wwg",  //
              "w..wwg.",  //
              "ww.wg..",  //
              "gwwwg..",  //
              ".gwg...",  //
          },
          {{'w', hex(0xF5F5F0)}, {'g', hex(0xB4B9B4)}});
    outline(img, kKeyMagenta, hex(0x1E1E24), true);
    return img;
}

// Never drawn by the game: its size sets the turn markers' size.
Image casting() {
    Image img(32, 32, kKeyMagenta);
    ring(img, {16, 16}, 9, 12, hex(0x8C5AD2));
    ring(img, {16, 16}, 3, 5, hex(0xDCC8FF));
    return img;
}

}  // namespace

void add_markers(Catalogue& out) {
    // Index = team: 1 a deep blue, whole ring; 2 a light red, dashed ring; 0
    // and 3 are spare. The two team colours differ in lightness by more than
    // 2 : 1, so that even without colour the teams stand apart. No school's
    // robe and no hat comes near either team's hue.
    const Rgb kTeams[] = {hex(0x8C8C96), hex(0x1E32C8), hex(0xFF6E7D), hex(0x32B446)};
    const auto stroke = [](int team) { return team == 2 ? Stroke::Dashed : Stroke::Solid; };
    for (int k = 0; k < 4; ++k)
        out.add("sprites/CPG_" + std::to_string(k) + ".png", ground_disc(kTeams[k], stroke(k)),
                kKeyWhite);
    // Index = team + blink phase (0 or 3); 0, 3 and 6 are spare.
    const Rgb kSelected[] = {kTeams[0], kTeams[1], kTeams[2], kTeams[0],
                             kTeams[1], kTeams[2], kTeams[3]};
    for (int k = 0; k < 7; ++k)
        out.add("sprites/CPGS_" + std::to_string(k) + ".png",
                selected_disc(kSelected[k], stroke(k % 3), k >= 3 && k < 6 ? 1 : 0), kKeyWhite);
    out.add("sprites/t_dafare.png", to_do(), kKeyMagenta);
    out.add("sprites/t_fatto.png", done(), kKeyMagenta);
    out.add("sprites/castando.png", casting());
}

}  // namespace zv::art
