// Walking and teleporting: both move the current wizard onto the clicked cell
// and let the traps and bonuses there act on it.
#include "actions/panel_refresh.h"
#include "battle/battle.h"
#include "battle/board_move.h"
#include "battle/traps.h"
#include "interaction/click_rules.h"

namespace zv {
namespace {

constexpr int kTeleportMana = 50;

void step_onto(Battle& b, mago& s, Cell cell) {
    move_wizard(b, s, cell_of(s), cell);
    s.ANIMA = 1;
    controlla_trappole(b);
    controlla_bonus(b);
}

}  // namespace

void rule_teleport(Battle& b, Cell cell) {
    mago& s = b.current();
    if (b.occupante(cell.c, cell.r) != 0 || !s.teletrasporto || s.turno_fatto || !s.MOD_PASSI)
        return;
    step_onto(b, s, cell);
    s.teletrasporto = false;
    s.turno_fatto = true;
    s.MV = 0;
    s.mp -= kTeleportMana;
    b.platform.play_sound("\\Audio\\teletrasporto.wav");
    aggiorna_menu(b);
}

void rule_walk(Battle& b, Cell cell) {
    mago& s = b.current();
    const double cost = b.distanza[Battle::roster_slot(b.indice)];
    if (b.occupante(cell.c, cell.r) != 0 || !s.SELEZIONATO || !(cost <= s.MV) || s.turno_fatto ||
        !s.MOD_PASSI)
        return;
    s.MV -= cost;
    step_onto(b, s, cell);
}

}  // namespace zv
