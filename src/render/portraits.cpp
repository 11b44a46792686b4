#include "render/portraits.h"

#include "battle/battle.h"
#include "render/draw.h"

namespace zv {
namespace {

// Body, robe and hat, as both kinds of portrait show them: never the stone
// skin, and the hat read from its row's boundary.
void draw_figure(const Battle& b, Surface s, const mago& w) {
    keyed_tile(b, s, aniOmino(0), 0, 6);
    keyed_copy(b, s, SheetId::abiti_0, pixel(32 * (w.ANIMA - 1)), pixel(32 * w.tunica), 32, 32, 0,
               6);
    keyed_copy(b, s, SheetId::cappelli, pixel(16 * w.testa), pixel(16 * w.testa_colore), 16, 17, 7,
               0);
}

}  // namespace

void aggiorna_icona(Battle& b) {
    b.platform.clear(Surface::icona);
    draw_figure(b, Surface::icona, b.current());
    b.platform.show(Surface::icona);
}

void draw_portrait_column(const Battle& b) {
    for (int i = 1; i <= 6; ++i) {
        const mago& w = b.maghi[i];
        const Surface s = magoz(i - 1);
        b.platform.clear(s);
        if (w.hp > 0 && w.vivo) {
            draw_figure(b, s, w);
            keyed_copy(b, s, SheetId::mano, pixel(32 * w.arma), 0, 32, 32, 0, 6);
        } else {
            keyed_tile(b, s, aniOmino(6), 0, 0);
        }
    }
}

}  // namespace zv
