// The traps (trap): columns are the kinds 1..3 (column 0 is never drawn),
// rows the four phases of their shared animation.
//   1 spikes that rise from a grate and sink back, never quite out of sight,
//   2 iron jaws that snap shut,
//   3 a death rune that flares - the deadliest, and it looks it.
// Every trap lies inside a frame of warning stripes that march with the
// animation, so a trap reads as danger at rest and from afar.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

constexpr Rgb kInk = hex(0x141218);

void spikes(Image& img, int phase) {
    const Rgb plate = hex(0x4A4A55);
    polygon(img, {{3, 5}, {29, 5}, {29, 28}, {3, 28}}, scaled(plate, 0.7));
    polygon(img, {{4, 6}, {28, 6}, {28, 27}, {4, 27}}, plate);
    line(img, 4, 6, 27, 6, scaled(plate, 1.35));
    const int kRise[] = {3, 5, 9, 6};
    const int rise = kRise[phase];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int cx = 9 + col * 7;
            const int cy = 11 + row * 7;
            img.fill_rect(cx - 2, cy, 5, 2, hex(0x121216));
            polygon(img, {{cx - 2.0, cy + 1.0}, {cx + 0.5, cy + 1.0 - rise}, {cx + 3.0, cy + 1.0}},
                    hex(0xC8C8D2));
            line(img, cx + 1, cy - rise + 2, cx + 2, cy, hex(0x7A7A88));
            img.set(cx, cy - rise + 1, hex(0xF5F5FF));
        }
}

void jaws(Image& img, int phase) {
    const Rgb iron = hex(0x6E6458);
    ellipse(img, {16, 17}, 12.5, 10, hex(0x2A2420));
    ellipse(img, {16, 17}, 11, 8.5, hex(0x1A1512));
    ellipse(img, {16, 17}, 4, 3, hex(0x8C7A5A));  // the pan that sets it off
    const double kGap[] = {8.5, 5, 1, 4};
    const double gap = kGap[phase];
    for (int side = -1; side <= 1; side += 2) {
        const double y = 17 + side * gap;
        thick_line(img, {6, y}, {26, y}, 2.2, iron);
        line(img, 6, static_cast<int>(y) - 1, 26, static_cast<int>(y) - 1, scaled(iron, 1.4));
        for (int t = 0; t < 6; ++t) {
            const double x = 7 + t * 3.6;
            const double tip = y - side * (gap > 2 ? 3.5 : 1.5);
            polygon(img, {{x - 1.6, y}, {x, tip}, {x + 1.6, y}}, hex(0xDCD6C8));
        }
    }
    for (int side = -1; side <= 1; side += 2) {  // springs at the hinges
        disc(img, {16 + side * 11.5, 17}, 2.2, scaled(iron, 0.8));
        img.set(16 + side * 11, 16, scaled(iron, 1.5));
    }
}

void rune(Image& img, int phase) {
    const double kPower[] = {0.35, 0.65, 1.0, 0.6};
    const double p = kPower[phase];
    const Rgb dim = hex(0x501E5A);
    const Rgb hot = hex(0xFF9628);
    const Rgb glow = mixed(dim, hex(0xC83CE6), p);
    const Point c = {16, 16};
    if (phase == 2)
        for (int k = 0; k < 8; ++k) {  // tongues of fire round the circle
            const double a = k * std::numbers::pi / 4 + 0.3;
            const Point base = {c.x + 10 * std::cos(a), c.y + 10 * std::sin(a)};
            const Point tip = {c.x + 12.5 * std::cos(a), c.y + 12.5 * std::sin(a) - 1};
            thick_line(img, base, tip, 2.2, hot);
            img.set(static_cast<int>(tip.x), static_cast<int>(tip.y), hex(0xFFE678));
        }
    ring(img, c, 9.5, 12, scaled(glow, 0.6));
    ring(img, c, 10, 11.5, glow);
    const Rgb star = mixed(glow, hot, p * 0.8);
    for (int k = 0; k < 5; ++k) {
        const double a = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        const double b = a + 4 * std::numbers::pi / 5;
        thick_line(img, {c.x + 9.5 * std::cos(a), c.y + 9.5 * std::sin(a)},
                   {c.x + 9.5 * std::cos(b), c.y + 9.5 * std::sin(b)}, 1.0, star);
    }
    // The skull at the heart of the rune.
    const Rgb bone = mixed(hex(0x8C7896), hex(0xFFF5E6), p);
    disc(img, {16, 15}, 4.2, bone);
    img.fill_rect(14, 18, 5, 3, bone);
    const Rgb eye = phase == 2 ? hot : hex(0x1E0A24);
    img.fill_rect(14, 14, 2, 2, eye);
    img.fill_rect(17, 14, 2, 2, eye);
    img.set(16, 17, hex(0x1E0A24));
    img.set(15, 20, hex(0x1E0A24));
    img.set(17, 20, hex(0x1E0A24));
}

// Stripes of amber and soot round the frame's edge, two pixels wide, that
// move on by one step in each phase.
void warning_frame(Image& img, int phase) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int edge = std::min({x, y, 31 - x, 31 - y});
            if (edge > 1) continue;
            const bool corner = std::min(x, 31 - x) + std::min(y, 31 - y) < 2;
            if (corner) continue;
            const bool amber = (x + y + 2 * phase) / 3 % 2 == 0;
            img.set(x, y, amber ? (edge == 0 ? hex(0xE68C14) : hex(0xFFB428)) : hex(0x2A2018));
        }
}

}  // namespace

void add_traps(Catalogue& out) {
    Image sheet(128, 128, kKeyRed);
    for (int phase = 0; phase < 4; ++phase) {
        Image cell[3] = {Image(32, 32, kKeyRed), Image(32, 32, kKeyRed), Image(32, 32, kKeyRed)};
        spikes(cell[0], phase);
        jaws(cell[1], phase);
        rune(cell[2], phase);
        for (int kind = 1; kind <= 3; ++kind) {
            outline(cell[kind - 1], kKeyRed, kInk);
            warning_frame(cell[kind - 1], phase);
            sheet.draw(cell[kind - 1], 32 * kind, 32 * phase);
        }
    }
    out.add("sprites/trap.png", sheet, kKeyRed);
}

}  // namespace zv::art
