/*
 * Draws each wizard onto surface P in roster order, so later slots overlap earlier ones. A fallen
 * wizard gets a single picture. A live one gets its body layers (left out while it teleports), the
 * health gauge, the floating numbers, the hit and teleport flashes and its turn marker. The
 * projectile is drawn separately, only while one is active and only for the three GFX kinds that
 * have a sprite.
 */
#include "render/units.h"

#include "battle/battle.h"
#include "render/draw.h"
#include "render/floating_numbers.h"

namespace zv {
namespace {

constexpr Rgb kGaugeFrame{255, 255, 255};
constexpr Rgb kGaugeLost{255, 0, 0};
constexpr Rgb kGaugeLeft{0, 255, 0};

// The body goes at yb - 12 and the hat at yb - 18, seven pixels right. Unlike the portraits, the
// hat's row is read one pixel lower. Stone skin swaps body tile 0 for 7, and the fire staff
// replaces the held staff.
void draw_layers(const Battle& b, const mago& w, int x0, double yb) {
    const int body_y = pixel(yb - 12);
    keyed_tile(b, Surface::P, aniOmino(w.pelle_pietra ? 7 : 0), x0, body_y);
    keyed_copy(b, Surface::P, SheetId::abiti_0, pixel(32 * (w.ANIMA - 1)), pixel(32 * w.tunica), 32,
               32, x0, body_y);
    keyed_copy(b, Surface::P, SheetId::cappelli, pixel(16 * w.testa),
               pixel(16 * w.testa_colore + 1), 16, 17, x0 + 7, pixel(yb - 18));
    const int staff_y = staff_top(w, yb);
    if (w.bastonefuoco)
        keyed_tile(b, Surface::P, GFX(1), x0, staff_y);
    else
        keyed_copy(b, Surface::P, SheetId::mano, pixel(32 * w.arma), 0, 32, 32, x0, staff_y);
}

// A two-pixel column, 23 tall, turning red from the top at 0.23 pixel per lost
// hit point. Past 100 lost points the green box's corners cross and it hangs
// below the gauge.
void draw_gauge(const Battle& b, const mago& w, int x0, double yb) {
    // For example, HPMAX 50 with hp 30 gives 20 / 100 * 23 = 4.6, so the green box starts at yb -
    // 4.4.
    const double lost = (static_cast<double>(w.HPMAX) - w.hp) / 100 * 23;
    // A white frame, then the whole inner column in red, then green over the part still left. The
    // green must come last to cover the red.
    b.platform.box(Surface::P, {x0, pixel(yb - 10)}, {x0 + 3, pixel(yb + 14)}, kGaugeFrame);
    b.platform.box(Surface::P, {x0 + 1, pixel(yb - 9)}, {x0 + 2, pixel(yb + 13)}, kGaugeLost);
    b.platform.box(Surface::P, {x0 + 1, pixel(yb - 9 + lost)}, {x0 + 2, pixel(yb + 13)},
                   kGaugeLeft);
}

void draw_wizard(const Battle& b, const mago& w) {
    const int x0 = pixel(32 * (w.POSX - 1));
    const double yb = 32 * (w.POSY - 1) - 2 * b.pavimento(w.POSX, w.POSY);
    // Both a zero hp and a cleared `vivo` lead to the fallen picture.
    if (!(w.hp > 0 && w.vivo)) {
        keyed_tile(b, Surface::P, aniOmino(6), x0, pixel(yb - 12));
        return;
    }
    if (!w.teletrasporto) draw_layers(b, w, x0, yb);
    draw_gauge(b, w, x0, yb);
    draw_floating_numbers(b, w);
    if (w.Colpito_magia) keyed_tile(b, Surface::P, SheetId::Colpito_magia, x0 - 2, pixel(yb - 10));
    if (w.teletrasporto) keyed_tile(b, Surface::P, GFX(0), x0, pixel(yb - 10));
    // The markers are drawn at the size of the casting picture.
    const SheetInfo& size = sheet_info(SheetId::castando);
    // A wizard that has acted shows `t_fatto` two pixels lower than the `t_dafare` of one still to
    // act.
    const SheetId marker = w.turno_fatto ? SheetId::t_fatto : SheetId::t_dafare;
    const int marker_y = pixel(w.turno_fatto ? yb - 16 : yb - 18);
    const auto key = key_colour(sheet_info(marker).key);
    b.platform.transparent_blt(Surface::P, {x0, marker_y, size.width, size.height}, marker,
                               {0, 0, 32, 32}, *key);
}

}  // namespace

void draw_wizards(const Battle& b) {
    // Starts at slot 1, so slot 0 is never drawn here.
    for (int i = 1; i <= b.last_wizard(); ++i) draw_wizard(b, b.maghi[i]);
}

void draw_projectile(const Battle& b) {
    if (!b.proiettili.attivo) return;
    SheetId sprite;
    switch (b.GFX) {
        case kBasicAttack:
            sprite = SheetId::att_magico;
            break;
        case kFireArrow:
            sprite = SheetId::freccia_fuoco;
            break;
        case kMagicStone:
            sprite = SheetId::pietra;
            break;
        default:
            return;
    }
    // Cell coordinates become pixels at 32 per cell. For example, x = 3 gives 96 - 16 = 80.
    keyed_copy(b, Surface::P, sprite, 0, 0, 11, 11, pixel(32 * b.proiettili.x - 16),
               pixel(32 * b.proiettili.y - 24));
}

}  // namespace zv
