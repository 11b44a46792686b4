// Spell pictures: the GFX family (0 the teleport column shown in place of the
// wizard, 1 the burning staff, 2 and 3 spare) and the flash of a spell hit
// (Colpito_magia).
#include <cmath>
#include <numbers>

#include "draw.h"
#include "families.h"
#include "staves.h"
#include "wizard_layout.h"

namespace zv::art {

namespace {

// A shimmering column of light where the wizard stands, with the figure's
// outline fading inside it. The game draws it 10 px above the cell.
Image teleport_column(Rgb tint) {
    Image img(32, 32, kKeyMagenta);
    for (int y = 0; y < 32; ++y)
        for (int x = 5; x < 26; ++x) {
            const double across = std::abs(x - 15.5) / 10.5;
            const double a = (1 - across * across) * (0.55 + 0.45 * std::sin(y * 0.7 + x * 0.3));
            if (a > 0.25) img.set(x, y, mixed(tint, hex(0xFFFFFF), a * 0.8));
        }
    ellipse(img, {15.5, 29}, 11, 2.5, mixed(tint, hex(0xFFFFFF), 0.5));
    ellipse(img, {15.5, 29}, 7, 1.5, hex(0xF5FFFF));
    const Point kSparks[] = {{5, 4}, {26, 9}, {3, 18}, {28, 24}, {9, 12}, {22, 2}};
    for (const Point p : kSparks) {
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        img.set(x, y, hex(0xFFFFFF));
        img.set(x - 1, y, tint);
        img.set(x + 1, y, tint);
        img.set(x, y - 1, tint);
        img.set(x, y + 1, tint);
    }
    return img;
}

// The staff in flames, in place of the wizard's own staff.
Image burning_staff() {
    Image img(32, 32, kKeyMagenta);
    draw_pole(img, 8, hex(0x3C2A1E));
    stamp(img, wizard::kPoleX - 5, 0,
          {
              "....y.....",  //
              "...yo..y..",  //
              "..yoOyoy..",  //
              "..oOYOo...",  //
              ".yoOYYOoy.",  //
              "..oOYWYOo.",  //
              "..oOYWYOo.",  //
              "...oOYOo..",  //
              "....oOo...",  //
              ".....w....",  //
          },
          {{'y', hex(0xFFDC46)},
           {'o', hex(0xF06E14)},
           {'O', hex(0xFFA028)},
           {'Y', hex(0xFFE678)},
           {'W', hex(0xFFFADC)},
           {'w', hex(0x3C2A1E)}});
    draw_grip(img);
    outline(img, kKeyMagenta, wizard::kInk);
    return img;
}

// A frosted staff: never drawn by the game.
Image frost_staff() {
    Image img(32, 32, kKeyMagenta);
    draw_pole(img, 6, hex(0x8CB4D2));
    disc(img, {static_cast<double>(wizard::kPoleX) + 1, 4}, 3.5, hex(0xC8F0FF));
    draw_grip(img);
    outline(img, kKeyMagenta, wizard::kInk);
    return img;
}

// A starburst, violet at the rim and white at the heart.
Image hit_flash() {
    Image img(34, 32, kKeyMagenta);
    const Point c = {17, 15};
    std::vector<Point> star;
    for (int k = 0; k < 16; ++k) {
        const double a = k * std::numbers::pi / 8;
        const double r = k % 2 == 0 ? 15.0 : 6.5;
        star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    polygon(img, star, hex(0xA03CDC));
    std::vector<Point> inner;
    for (const Point& p : star) inner.push_back({c.x + (p.x - c.x) * 0.7, c.y + (p.y - c.y) * 0.7});
    polygon(img, inner, hex(0xE6A0FF));
    disc(img, c, 4.5, hex(0xFFF0FA));
    disc(img, c, 2.5, hex(0xFFFFFF));
    return img;
}

}  // namespace

void add_effects(Catalogue& out) {
    out.add("sprites/GFX_0.png", teleport_column(hex(0x50C8F0)), kKeyMagenta);
    out.add("sprites/GFX_1.png", burning_staff(), kKeyMagenta);
    out.add("sprites/GFX_2.png", frost_staff(), kKeyMagenta);
    out.add("sprites/GFX_3.png", teleport_column(hex(0xB478F0)), kKeyMagenta);
    out.add("sprites/Colpito_magia.png", hit_flash(), kKeyMagenta);
}

}  // namespace zv::art
