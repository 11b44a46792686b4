// The battle as a player sees it on the screen, in a small copy that the
// computer can change freely to weigh what its moves would lead to: every
// wizard's cell, hit points, mana, defences and raised spells, what stands on
// each cell and where the traps lie. Nothing hidden (the next random draws,
// the damage an armed blow has rolled) is in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/battle.h"

namespace zv::computer {

struct CellPos {
    int x = 0, y = 0;
    friend bool operator==(CellPos, CellPos) = default;
};

inline constexpr int kWizards = 8;

struct Figure {
    bool standing = false;  // alive, on a cell of the shown board
    int team = 0;
    CellPos at;
    double hp = 0, hp_max = 0, mp = 0, mp_max = 0;
    double mv = 0, mv_max = 0;
    double classe = 0;
    double mind = 0;  // mente with its lasting bonus
    double body = 0;
    double defence = 0, defence_bonus = 0, magic_defence = 0;
    bool sword = false, shield = false, done = false, trapped = false, dashed = false;
    bool teleport_armed = false;
    // The chance that a foreseen blow has killed it, when most of that blow's
    // rolls would not have (it still stands on the sketch).
    double doom = 0;
};

struct Sketch {
    std::array<Figure, kWizards + 1> w{};  // roster slots 1 to 8
    int wizards = 0;                       // slots in play
    Grid<uint8_t> occupant;                // 0 empty, a slot, or the summoned figure
    Grid<uint8_t> trap;                    // trap kind, 0 none
    Grid<bool> floor;                      // plain floor without a pit

    uint8_t& on(CellPos c) { return occupant(c.x, c.y); }
    int on(CellPos c) const { return occupant(c.x, c.y); }
    // A free cell where a wizard may stand safely.
    bool open(CellPos c) const { return floor(c.x, c.y) && trap(c.x, c.y) == 0 && on(c) == 0; }
};

Sketch sketch_of(const Battle& b);

// The turn passes: every wizard may act again with its full movement.
void pass_turn(Sketch& s);

// Cells a press reaches: columns 1 to 15, rows 1 to 18.
inline bool on_shown_board(CellPos c) {
    return c.x >= 1 && c.x <= 15 && c.y >= 1 && c.y <= 18;
}

inline double dist(CellPos a, CellPos b) {
    return straight_distance(a.x - b.x, a.y - b.y);
}

}  // namespace zv::computer
