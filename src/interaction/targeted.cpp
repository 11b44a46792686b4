// The actions aimed at a cell: launching the magic projectile, placing a
// summoned figure and steering the projectile in flight.
#include <cmath>

#include "battle/battle.h"
#include "interaction/click_rules.h"

namespace zv {
namespace {

constexpr double kMagicReach = 4;
// A half turn, to the precision the flight has always used.
constexpr double kHalfTurn = 3.14159;

}  // namespace

void rule_launch(Battle& b, Cell cell) {
    const mago& s = b.current();
    const mago& k = b.on_cell(cell.c, cell.r);
    if (s.GIOCATORE == k.GIOCATORE || !(b.distanza[Battle::roster_slot(b.indice)] <= kMagicReach) ||
        b.occupante(cell.c, cell.r) == 0 || !s.attacco_magico || k.SELEZIONATO)
        return;
    b.proiettili.attivo = true;
    b.proiettili.x = s.POSX;
    b.proiettili.y = s.POSY;
    b.platform.play_sound("\\Audio\\colpomagico.wav");
}

void rule_summon(Battle& b, Cell cell) {
    mago& s = b.current();
    if (b.occupante(cell.c, cell.r) != 0 || b.distanza[Battle::roster_slot(b.indice)] != 1 ||
        !s.evocazione)
        return;
    b.occupante(cell.c, cell.r) = kSummonSlot;
    s.evocazione = false;
}

void rule_aim(Battle& b, Cell cell) {
    if (!b.proiettili.attivo) return;
    b.target = b.occupante(cell.c, cell.r);
    const mago& t = b.maghi[Battle::roster_slot(b.target)];
    b.distx = t.POSX - b.proiettili.x;
    b.disty = t.POSY - b.proiettili.y;
    // Measured from straight down towards growing columns; a target level with
    // the projectile keeps the previous heading, the flight homes in anyway.
    if (b.disty > 0) b.direzione = std::atan(b.distx / b.disty);
    if (b.disty < 0) b.direzione = std::atan(b.distx / b.disty) + kHalfTurn;
}

}  // namespace zv
