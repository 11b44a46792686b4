// What the computer means one of its wizards to do this turn: walk to a cell,
// maybe summon a figure beside it, then one action.
#pragma once

#include <optional>

#include "battle/battle.h"

namespace zv::computer {

enum class Act {
    none,
    strike,
    push,
    magic_attack,  // the panel's basic magic attack
    fire_arrow,
    magic_stone,
    fire_sword,
    stone_skin,
    stance,
    meditate,
    shield,
    charge,
    teleport,
};

struct CellPos {
    int x = 0, y = 0;
    friend bool operator==(CellPos, CellPos) = default;
};

struct Goal {
    int wizard = 0;                 // roster slot
    CellPos walk_to;                // the wizard's own cell when it stays
    std::optional<CellPos> summon;  // where the figure goes
    Act act = Act::none;
    CellPos target;  // the enemy, or where the teleport lands
    double score = 0;
};

// The wizard's cell, when it stands where a press can reach it.
std::optional<CellPos> cell_of(const Battle& b, int slot);

// The best goal for a wizard of `team` in the present state, if it can still
// do anything this turn.
std::optional<Goal> choose_goal(const Battle& b, int team, int wizard);

}  // namespace zv::computer
