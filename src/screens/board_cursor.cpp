/*
 * Turns keys into the mouse handlers of `Program` by aiming them at a cell's middle pixel. The
 * cursor's state lives in `p.cursor`.
 */
#include "screens/board_cursor.h"

#include <algorithm>

#include "screens/program.h"

namespace zv {
namespace {

constexpr int kColumns = 15;
constexpr int kRows = 18;
constexpr int kWizards = 8;

bool on_board(double c, double r) {
    return c >= 1 && c <= kColumns && r >= 1 && r <= kRows;
}

}  // namespace

// For example, cell 3 gives 64 + 16 = 80.
double cell_middle(int cell) {
    return 32.0 * (cell - 1) + 16;
}

void move_cursor(Program& p, int dc, int dr) {
    BoardCursor& k = p.cursor;
    if (!k.shown) {
        const mago& w = p.battle.current();
        // The first move ignores dc and dr. It falls back to cell (1, 1) when the current wizard
        // stands off the board.
        k = {true, 1, 1};
        if (on_board(w.POSX, w.POSY)) {
            k.c = static_cast<int>(w.POSX);
            k.r = static_cast<int>(w.POSY);
        }
    } else {
        // Clamping keeps the cursor on the edge cell when a key pushes past it.
        k.c = std::clamp(k.c + dc, 1, kColumns);
        k.r = std::clamp(k.r + dr, 1, kRows);
    }
    p.p_mousemove(cell_middle(k.c), cell_middle(k.r));
}

void press_cursor(Program& p) {
    if (!p.cursor.shown) return;
    p.p_mousedown(cell_middle(p.cursor.c), cell_middle(p.cursor.r));
}

void next_wizard(Program& p) {
    const Battle& b = p.battle;
    const mago& current = b.maghi[Battle::roster_slot(b.indice)];
    // Outside the match rules, any team value other than 2 counts as side 1.
    const int side = p.match.on ? p.match.side : (current.GIOCATORE == 2 ? 2 : 1);
    const int from = std::clamp(Battle::roster_slot(b.indice), 1, kWizards);
    for (int step = 1; step <= kWizards; ++step) {
        // The search wraps around the roster. From slot 8, step 1 reaches slot 1, and step 8 comes
        // back to the starting slot last.
        const int slot = (from - 1 + step) % kWizards + 1;
        const mago& w = b.maghi[slot];
        if (w.GIOCATORE != side || !w.vivo || w.hp <= 0 || w.turno_fatto) continue;
        if (!on_board(w.POSX, w.POSY)) continue;
        // Pressing the selected wizard again would only cancel what it armed.
        if (slot == Battle::roster_slot(b.indice) && w.SELEZIONATO) return;
        p.cursor = {true, static_cast<int>(w.POSX), static_cast<int>(w.POSY)};
        // The hover comes before the press, as a real mouse would do.
        p.p_mousemove(cell_middle(p.cursor.c), cell_middle(p.cursor.r));
        p.p_mousedown(cell_middle(p.cursor.c), cell_middle(p.cursor.r));
        return;
    }
}

}  // namespace zv
