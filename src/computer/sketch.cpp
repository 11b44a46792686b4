/*
 * Builds a Sketch from a live Battle and resets it between turns. sketch_of copies every cell of
 * the grid and each roster slot in play, turning out-of-range codes into 0 so that the sketch's
 * grids hold only values its readers expect. pass_turn then lets every figure act again.
 */
#include "computer/sketch.h"

#include <cmath>

namespace zv::computer {

Sketch sketch_of(const Battle& b) {
    Sketch s;
    // Slots beyond kWizards are never copied, so at most eight wizards enter the sketch.
    s.wizards = std::min(b.last_wizard(), kWizards);
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y) {
            const int k = static_cast<int>(b.occupante(x, y));
            // A code outside 0 to kSummonSlot reads as empty, so occupant holds only 0, a slot or
            // the summoned figure.
            s.occupant(x, y) = static_cast<uint8_t>(k >= 0 && k <= kSummonSlot ? k : 0);
            const int t = static_cast<int>(b.trappole(x, y));
            // Trap kinds 1 to 3 are kept; any other value reads as no trap.
            s.trap(x, y) = static_cast<uint8_t>(t >= 1 && t <= 3 ? t : 0);
            s.floor(x, y) = b.tipo_cella(x, y) == kFloorCell && b.fossi(x, y) == 0;
        }
    for (int i = 1; i <= s.wizards; ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        Figure& f = s.w[static_cast<size_t>(i)];
        // Positions are rounded to the nearest cell, with halves rounded away from zero: 3.5
        // becomes 4.
        f.at = {static_cast<int>(std::lround(m.POSX)), static_cast<int>(std::lround(m.POSY))};
        // A wizard that is alive but whose cell names another occupant, or lies off the shown
        // board, is not standing.
        f.standing = m.vivo && on_shown_board(f.at) && s.on(f.at) == i;
        f.team = m.GIOCATORE;
        f.hp = m.hp;
        f.hp_max = m.HPMAX;
        f.mp = m.mp;
        f.mp_max = m.MPMAX;
        f.mv = m.MV;
        f.mv_max = m.MVMAX;
        f.classe = m.classe;
        f.mind = m.mente + m.mente_temp;
        f.body = m.corpo;
        f.defence = m.difesa_fisica;
        f.defence_bonus = m.difesa_fisica_temp;
        f.magic_defence = m.difesa_magica;
        f.sword = m.bastonefuoco;
        f.shield = m.scudomagico;
        f.done = m.turno_fatto;
        f.trapped = m.ferito_trappola;
        f.dashed = m.scatto;
        f.teleport_armed = m.teletrasporto;
    }
    return s;
}

void pass_turn(Sketch& s) {
    // Slot 0 and the slots past `wizards` are reset too; doom and every other field are left as
    // they were.
    for (Figure& f : s.w) {
        f.done = false;
        f.mv = f.mv_max;
    }
}

}  // namespace zv::computer
