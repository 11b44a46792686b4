// The strike and the push: both act on a wizard standing next to the current one.
#include <array>

#include "battle/battle.h"
#include "battle/board_move.h"
#include "battle/floating_numbers.h"
#include "battle/traps.h"
#include "battle/turns.h"
#include "interaction/click_rules.h"

namespace zv {
namespace {

bool next_to_current(const Battle& b) {
    return b.distanza[Battle::roster_slot(b.indice)] == 1;
}

struct PushSide {
    int dx;
    int dy;
    // Whether K stands on this side of S.
    bool (*beyond)(const mago& k, const mago& s);
};

// Tested in this order; the first side whose far cell is free takes the push.
constexpr std::array<PushSide, 4> kPushSides{{
    {1, 0, [](const mago& k, const mago& s) { return k.POSX > s.POSX; }},
    {-1, 0, [](const mago& k, const mago& s) { return k.POSX < s.POSX; }},
    {0, 1, [](const mago& k, const mago& s) { return k.POSY > s.POSY; }},
    {0, -1, [](const mago& k, const mago& s) { return k.POSY < s.POSY; }},
}};

}  // namespace

void rule_strike(Battle& b, Cell cell) {
    mago& s = b.current();
    mago& k = b.on_cell(cell.c, cell.r);
    if (s.GIOCATORE == k.GIOCATORE || !next_to_current(b) || b.occupante(cell.c, cell.r) == 0 ||
        !s.attacco_fisico || k.SELEZIONATO)
        return;
    b.danno = b.danno - k.difesa_fisica - k.difesa_fisica_temp;
    k.hp -= b.danno;
    k.colpito = true;
    s.attacco_fisico = false;
    s.turno_fatto = true;
    s.MV = 0;
    controlla_hp(b);
    b.platform.play_sound("\\Audio\\pugno.wav");
    mostradanno(b);
}

void rule_push(Battle& b, Cell cell) {
    for (const PushSide& side : kPushSides) {
        mago& s = b.current();
        mago& k = b.on_cell(cell.c, cell.r);
        const Cell to{cell.c + side.dx, cell.r + side.dy};
        if (!next_to_current(b) || b.occupante(cell.c, cell.r) == 0 || !s.mod_spinta ||
            k.SELEZIONATO || !side.beyond(k, s))
            continue;
        // Only a wizard or a figure beyond stops a push: the edge of the shown
        // board does not, and a wizard pushed past it stands where nobody can
        // see or click it, still inside the grids.
        if (b.occupante(to.c, to.r) != 0) continue;
        move_wizard(b, k, cell, to);
        s.turno_fatto = true;
        s.mod_spinta = false;
        b.platform.play_sound("\\Audio\\pugno.wav");
        controlla_trappole(b);
        controlla_bonus(b);
    }
}

}  // namespace zv
