/*
 * Steps the battle through one frame's changes. The team frame colours are fixed: blue for team 1,
 * red otherwise.
 */
#include "battle/scene_step.h"

#include "battle/battle.h"
#include "battle/turns.h"

namespace zv {
namespace {

constexpr Rgb kTeam1Frame{0, 0, 255};
constexpr Rgb kTeam2Frame{255, 0, 0};

}  // namespace

void advance_staff_bob(mago& w) {
    // The staff sinks to 5 and then rises until bastone_y_su reaches 5, when both reset. A wizard
    // with ANIMA 1 stops moving, but a cycle already at 5 still closes.
    if (w.ANIMA != 1 && w.bastone_y_giu < 5) w.bastone_y_giu += 0.1;
    if (w.ANIMA != 1 && w.bastone_y_giu >= 5) w.bastone_y_su += 0.1;
    if (w.bastone_y_su >= 5) {
        w.bastone_y_giu = 0;
        w.bastone_y_su = 0;
    }
}

int smoke_emitters_drawn(const Battle& b) {
    int n = 0;
    // Rows 1 to 17 and columns 1 to 15 are counted; each nonzero cell counts once.
    for (int y = 1; y < 18; ++y)
        for (int x = 1; x <= 15; ++x) n += b.fumo_cella(x, y) != 0;
    return n;
}

void scene_step(Battle& b) {
    const int slot = Battle::roster_slot(b.indice);
    const mago& current = b.maghi[slot];
    // The distance is measured to cell (15, 18).
    b.distanza[slot] = straight_distance(15 - current.POSX, 18 - current.POSY);

    const int dots = kSmokeDotsDrawn * smoke_emitters_drawn(b);
    // The draws are thrown away so that the generator advances by the same count whether or not
    // the smoke is painted.
    for (int i = 0; i < dots; ++i) b.rng.next();

    for (int i = 1; i <= b.last_wizard(); ++i) {
        mago& w = b.maghi[i];
        if (w.hp > 0 && w.vivo) advance_staff_bob(w);
    }
    regola_scatto(b);

    // Only slots 1 to 6 have portrait entries, 0 to 5. The entry of a dead wizard keeps whatever
    // it last held.
    for (int i = 1; i <= 6; ++i) {
        const mago& w = b.maghi[i];
        if (!(w.hp > 0 && w.vivo)) continue;
        const int k = i - 1;
        b.screen.nome[k] = w.nome;
        const Rgb frame = w.GIOCATORE == 1 ? kTeam1Frame : kTeam2Frame;
        b.screen.Shape1_fill[k] = frame;
        b.screen.Shape1_border[k] = frame;
    }
}

}  // namespace zv
