#include "battle/traps.h"

#include <array>
#include <string_view>

#include "battle/battle.h"
#include "battle/board_move.h"
#include "battle/floating_numbers.h"

namespace zv {
namespace {

struct TrapKind {
    int spread;  // damage is roll(spread) + 1 + base
    int base;
    std::string_view sound;
};

constexpr std::array<TrapKind, 3> kTrapKinds{{
    {10, 10, "\\Audio\\caduta.Wav"},
    {30, 20, "\\Audio\\caduta.Wav"},
    {50, 50, "\\Audio\\trappola.Wav"},
}};

void strike(Battle& b, mago& w, const TrapKind& kind) {
    b.danno = b.rng.roll(kind.spread) + 1 + kind.base;
    w.hp -= b.danno;
    mostradanno(b);
    w.ferito_trappola = true;
    w.colpito = true;
    b.timers.enable(TimerId::timer_colpito_trappola, true);
    b.platform.play_sound(kind.sound);
}

// The four directions of a throw, in the order of the direction draw:
// up, right, down, left.
constexpr std::array<std::array<int, 2>, 4> kThrow{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

bool free_landing(const Battle& b, int x, int y) {
    return Grid<double>::inside(x, y) && b.trappole(x, y) == 0 && b.occupante(x, y) == 0;
}

bool can_be_thrown(const Battle& b, Cell at) {
    for (const auto& d : kThrow)
        if (free_landing(b, at.c + d[0], at.r + d[1])) return true;
    return false;
}

}  // namespace

void controlla_trappole(Battle& b) {
    for (int y = 1; y <= kShownRows; ++y) {
        for (int x = 1; x <= kShownColumns; ++x) {
            for (int k = 1; k <= 3; ++k) {
                if (b.trappole(x, y) != k || b.occupante(x, y) == 0) continue;
                mago& w = b.on_cell(x, y);
                if (!w.ferito_trappola) strike(b, w, kTrapKinds[k - 1]);
            }
        }
    }
}

void controlla_bonus(Battle& b) {
    for (int x = 1; x <= kShownColumns; ++x)
        for (int y = 1; y <= kShownRows; ++y) b.rng.between(1, 100);
}

void timer_colpito_trappola_Timer(Battle& b) {
    b.maghi[Battle::roster_slot(b.target)].colpito = false;
    b.timers.enable(TimerId::timer_colpito_trappola, false);
    // The dead are skipped: they have already left the board, and moving one
    // would write its slot into the grid as an obstacle and clear the trap cell
    // under whoever has stepped onto it since. A wizard boxed in on all four
    // sides stays on its trap, not struck again, until it moves by other means.
    for (int i = 1; i <= b.last_wizard(); ++i) {
        mago& w = b.maghi[i];
        if (!w.vivo || !w.ferito_trappola || b.trappole(w.POSX, w.POSY) == 0) continue;
        const Cell at = cell_of(w);
        if (!can_be_thrown(b, at)) continue;
        for (;;) {
            const auto& d = kThrow[b.rng.roll(4)];
            const Cell to{at.c + d[0], at.r + d[1]};
            if (!free_landing(b, to.c, to.r)) continue;
            move_wizard(b, w, at, to);
            w.ferito_trappola = false;
            return;
        }
    }
}

void trappo_Timer(Battle& b) {
    b.animazione_trappole += 1;
    if (b.animazione_trappole == 5) b.animazione_trappole = 1;
}

}  // namespace zv
