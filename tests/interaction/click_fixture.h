// A blank battle for the click rules: wizards are placed by hand where a test
// needs them, and presses and hovers are made on cells, at the cell's middle.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "interaction/board_click.h"
#include "interaction/hover.h"
#include "support/recording_platform.h"

namespace zv::test {

struct Field {
    Field() { b.indice = 1; }

    // A living wizard of a team in roster slot i on cell (x, y), with 4 movement points.
    mago& place(int i, int x, int y, int team) {
        mago& w = b.maghi[i];
        w.hp = 60;
        w.HPMAX = 60;
        w.mp = 80;
        w.MPMAX = 80;
        w.MV = 4;
        w.MVMAX = 4;
        w.vivo = true;
        w.GIOCATORE = team;
        w.POSX = x;
        w.POSY = y;
        w.classe = 1;
        b.occupante(x, y) = i;
        b.nmaghi = std::max<double>(b.nmaghi, i);
        return w;
    }

    // Wizard i becomes the selected, current wizard with its walk armed.
    mago& select(int i) {
        b.indice = i;
        b.maghi[i].SELEZIONATO = true;
        b.maghi[i].MOD_PASSI = true;
        return b.maghi[i];
    }

    void press(int c, int r) { p_mousedown(b, 32.0 * (c - 1) + 16, 32.0 * (r - 1) + 16); }
    void hover(int c, int r) { p_mousemove(b, 32.0 * (c - 1) + 16, 32.0 * (r - 1) + 16); }

    int at(int c, int r) const { return static_cast<int>(b.occupante(c, r)); }
    const std::vector<std::string>& sounds() const { return platform.sounds; }

    RecordingPlatform platform;
    Battle b{platform};
};

// For tests of one situation; a table of cases builds a Field for each case.
class Board : public ::testing::Test, protected Field {};

}  // namespace zv::test
