// The battle screen's background picture (sfondo_livello), 750 x 592: a soft
// lavender field with sunken frames where the board, the panels, the turn
// button and the portrait column go, and dark ribbons behind the white names.
#include <cmath>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

constexpr Rgb kField = hex(0xC0C0FF);

struct Box {
    int x;
    int y;
    int w;
    int h;
};

// The board, the status panel, the action panel, the spell row and the turn
// button, as the game places them.
constexpr Box kBoard = {112, 8, 481, 576};
constexpr Box kStatus = {608, 8, 129, 201};
constexpr Box kActions = {600, 216, 145, 89};
constexpr Box kSpells = {600, 312, 145, 49};
constexpr Box kTurn = {600, 536, 145, 49};
constexpr int kPortraitX = 32;
constexpr int kPortraitY[] = {16, 120, 216, 312, 408, 504};
constexpr int kNameTop[] = {72, 176, 272, 368, 464, 560};

// A frame sunk into the field around a box: dark above and left, light below
// and right, width px wide.
void sunken_frame(Image& img, Box b, int width) {
    const Rgb shade = scaled(kField, 0.55);
    const Rgb light = mixed(kField, hex(0xFFFFFF), 0.6);
    for (int i = 1; i <= width; ++i) {
        const double t = static_cast<double>(i - 1) / width;
        line(img, b.x - i, b.y - i, b.x + b.w - 1 + i, b.y - i, mixed(shade, kField, t));
        line(img, b.x - i, b.y - i, b.x - i, b.y + b.h - 1 + i, mixed(shade, kField, t));
        line(img, b.x - i, b.y + b.h - 1 + i, b.x + b.w - 1 + i, b.y + b.h - 1 + i,
             mixed(light, kField, t));
        line(img, b.x + b.w - 1 + i, b.y - i, b.x + b.w - 1 + i, b.y + b.h - 1 + i,
             mixed(light, kField, t));
    }
}

void fill(Image& img, Box b, Rgb c) {
    img.fill_rect(b.x, b.y, b.w, b.h, c);
}

// A plaque for a name label: rounded ends, dark blue under white text.
void ribbon(Image& img, int y, int h) {
    const Rgb band = hex(0x3C3C78);
    for (int j = 0; j < h; ++j) {
        const int inset = (j == 0 || j == h - 1) ? 2 : (j == 1 || j == h - 2) ? 1 : 0;
        for (int x = 4 + inset; x < 106 - inset; ++x)
            img.set(x, y + j, mixed(band, scaled(band, 0.7), static_cast<double>(j) / h));
    }
}

// Faint diamonds over the field.
void lattice(Image& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int u = (x + y) % 24;
            const int v = (x - y + 2400) % 24;
            double f = 1.0;
            if (u == 0 || v == 0) f = 1.035;
            if (u == 1 || v == 1) f = 0.975;
            const double glow = 0.04 * std::sin(y / 592.0 * 3.14159);
            img.set(x, y, scaled(kField, f - glow));
        }
}

// A crest to fill the empty stretch between the spell row and the turn button:
// two crossed staves under a star.
void crest(Image& img) {
    const Point c = {672, 448};
    disc(img, c, 46, scaled(kField, 0.9));
    ring(img, c, 42, 46, scaled(kField, 0.7));
    ring(img, c, 40, 42, mixed(kField, hex(0xFFFFFF), 0.5));
    thick_line(img, {c.x - 26, c.y + 30}, {c.x + 22, c.y - 22}, 4, hex(0x6E4628));
    thick_line(img, {c.x + 26, c.y + 30}, {c.x - 22, c.y - 22}, 4, hex(0x6E4628));
    disc(img, {c.x + 23, c.y - 23}, 5, hex(0x3C78E6));
    disc(img, {c.x - 23, c.y - 23}, 5, hex(0xD2501E));
    std::vector<Point> star;
    for (int k = 0; k < 10; ++k) {
        const double a = -3.14159 / 2 + k * 3.14159 / 5;
        const double r = k % 2 == 0 ? 14 : 6;
        star.push_back({c.x + r * std::cos(a), c.y - 4 + r * std::sin(a)});
    }
    polygon(img, star, hex(0xF0C83C));
}

}  // namespace

void add_battle_screen(Catalogue& out) {
    Image img(750, 592, kField);
    lattice(img);
    sunken_frame(img, kBoard, 5);
    fill(img, kBoard, hex(0x000000));
    sunken_frame(img, kStatus, 4);
    fill(img, kStatus, hex(0x000000));
    for (const Box b : {kActions, kSpells, kTurn}) {
        sunken_frame(img, b, 3);
        fill(img, b, kField);
    }
    crest(img);
    for (int k = 0; k < 6; ++k) {
        sunken_frame(img, {kPortraitX, kPortraitY[k], 49, 57}, 3);
        ribbon(img, kNameTop[k] + 2, 22);
    }
    out.add("screens/sfondo_livello.png", img);
}

}  // namespace zv::art
