#include "render/portraits.h"

#include "battle/battle.h"
#include "render/draw.h"

namespace zv {
namespace {

constexpr Rgb kTeam1Frame{0, 0, 255};
constexpr Rgb kTeam2Frame{255, 0, 0};

// Body, robe and hat, as both kinds of portrait show them: never the stone
// skin, and the hat read from its row's boundary.
void draw_figure(Battle& b, Surface s, const mago& w) {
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

void draw_portrait_column(Battle& b) {
    for (int i = 1; i <= 6; ++i) {
        const mago& w = b.maghi[i];
        const int k = i - 1;
        const Surface s = magoz(k);
        b.platform.clear(s);
        if (w.hp > 0 && w.vivo) {
            draw_figure(b, s, w);
            keyed_copy(b, s, SheetId::mano, pixel(32 * w.arma), 0, 32, 32, 0, 6);
            b.screen.nome[k] = w.nome;
            const Rgb frame = w.GIOCATORE == 1 ? kTeam1Frame : kTeam2Frame;
            b.screen.Shape1_fill[k] = frame;
            b.screen.Shape1_border[k] = frame;
        } else {
            keyed_tile(b, s, aniOmino(6), 0, 0);
        }
    }
}

}  // namespace zv
