#include "battle/turns.h"

#include <cmath>

#include "battle/battle.h"

namespace zv {

void controlla_hp(Battle& b) {
    for (int i = 1; i <= b.last_wizard(); ++i) {
        mago& w = b.maghi[i];
        if (!w.vivo || w.hp > 0) continue;
        w.vivo = false;
        w.ANIMA = 7;
        b.occupante(w.POSX, w.POSY) = 0;
        deseleziona_omini(b);
    }
}

void deseleziona_omini(Battle& b) {
    for (int i = 1; i < kRosterSize; ++i) {
        b.maghi[i].SELEZIONATO = false;
        b.maghi[i].MOD_PASSI = false;
    }
}

void Command1_Click(Battle& b) {
    b.current().turno = b.turno;
    b.turno += 1;
    // From the eleventh pass on the count names no roster slot: the team of the
    // turn then stays as it was. Nothing else reads either value.
    if (b.turno >= 0 && b.turno < kRosterSize && b.turno == std::floor(b.turno))
        b.gturno = b.maghi[static_cast<int>(b.turno)].GIOCATORE;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        b.maghi[i].turno_fatto = false;
        b.maghi[i].MV = b.maghi[i].MVMAX;
    }
    b.platform.play_sound("\\Audio\\seleziona.wav");
}

void regola_scatto(Battle& b) {
    mago& c = b.current();
    if (c.scatto && c.MV == 0) c.turno_fatto = true;
}

}  // namespace zv
