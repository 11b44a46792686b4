/*
 * Turns a press on the board into a cell and runs the click rules on it in sequence, each seeing
 * the state the rules before it left. Presses off the shown board skip the rules but still
 * recompute the possible spells, and cancelling an armed action replays a press on the current
 * wizard's own cell.
 */
#include "interaction/board_click.h"

#include <cmath>

#include "actions/panel_refresh.h"
#include "battle/battle.h"
#include "battle/board_move.h"
#include "battle/turns.h"
#include "interaction/click_rules.h"
#include "render/portraits.h"

namespace zv {
namespace {

constexpr double kCellPixels = 32;

// Adding 1 before the floor counts cells from 1: pixel 31 gives floor(1.97) = 1, pixel 32 gives 2,
// and pixel -5 gives 0. Results are clamped to -1 and kGridSize, and NaN fails the first test and
// gives -1.
int board_index(double px) {
    const double v = std::floor(px / kCellPixels + 1);
    if (!(v >= -1)) return -1;
    if (v > kGridSize) return kGridSize;
    return static_cast<int>(v);
}

}  // namespace

Cell cell_at(double x, double y) {
    return {board_index(x), board_index(y)};
}

bool on_shown_board(Cell cell) {
    return cell.c >= 1 && cell.c <= kShownColumns && cell.r >= 1 && cell.r <= kShownRows;
}

void rule_distance(Battle& b, Cell cell) {
    const mago& s = b.current();
    b.distanza[Battle::roster_slot(b.indice)] = straight_distance(s.POSX - cell.c, s.POSY - cell.r);
}

bool selects(const Battle& b, Cell cell) {
    const mago& k = b.on_cell(cell.c, cell.r);
    const mago& s = b.maghi[Battle::roster_slot(b.indice)];
    if (b.occupante(cell.c, cell.r) == 0 || !k.vivo || k.SELEZIONATO) return false;
    return !(s.mod_spinta || s.attacco_fisico || s.attacco_magico);
}

void rule_select(Battle& b, Cell cell) {
    const double slot = b.occupante(cell.c, cell.r);
    if (!selects(b, cell)) return;
    mago& k = b.on_cell(cell.c, cell.r);
    deseleziona_omini(b);
    k.SELEZIONATO = true;
    b.indice = slot;
    b.platform.play_sound("\\Audio\\pop.wav");
    aggiorna_icona(b);
    aggiorna_menu(b);
}

void rule_arm_walk(Battle& b, Cell cell) {
    mago& k = b.on_cell(cell.c, cell.r);
    // A press that has just selected K passes the SELEZIONATO test here as well, because the rules
    // share one state.
    if (b.occupante(cell.c, cell.r) == 0 || !k.SELEZIONATO || b.current().turno_fatto) return;
    annulla_altre_mod(b);
    k.MOD_PASSI = true;
}

void p_mousedown(Battle& b, double x, double y) {
    // The one-pixel strip past the last column belongs to no cell: a wizard sent
    // there would stand where the board no longer shows it.
    const Cell cell = cell_at(x, y);
    if (on_shown_board(cell)) {
        rule_teleport(b, cell);
        rule_distance(b, cell);
        rule_select(b, cell);
        rule_arm_walk(b, cell);
        rule_walk(b, cell);
        rule_strike(b, cell);
        rule_push(b, cell);
        rule_launch(b, cell);
        rule_summon(b, cell);
        rule_aim(b, cell);
    }
    magie_possibili(b);
}

void cancel_armed(Battle& b) {
    const mago& s = b.current();
    const Cell cell = cell_of(s);
    if (!s.SELEZIONATO || s.turno_fatto || !on_shown_board(cell) || b.proiettili.attivo) return;
    // This is the centre pixel of the wizard's cell: cell (3, 2) gives pixel (80, 48), which
    // board_index maps back to 3 and 2.
    p_mousedown(b, (cell.c - 1 + 0.5) * kCellPixels, (cell.r - 1 + 0.5) * kCellPixels);
}

}  // namespace zv
