// What the computer means one of its wizards to do this turn: walk to a cell,
// maybe summon a figure beside it, then one action; and how it weighs the
// goals a wizard could have.
#pragma once

#include <optional>
#include <vector>

#include "computer/sketch.h"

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

// A strike, a push or a projectile: an act aimed at an enemy.
inline bool is_blow(Act a) {
    return a == Act::strike || a == Act::push || a == Act::magic_attack || a == Act::fire_arrow ||
           a == Act::magic_stone;
}

struct Goal {
    int wizard = 0;                 // roster slot
    CellPos walk_to;                // the wizard's own cell when it stays
    std::optional<CellPos> summon;  // where the figure goes
    Act act = Act::none;
    CellPos target;       // the enemy's cell, or where the teleport lands
    int target_slot = 0;  // the enemy a blow is aimed at
    double score = 0;
};

// How a level weighs blows and shields.
struct Style {
    // A blow's worth is the hit points it takes on average over its five
    // rolls, plus this much times its chance to kill; without it, the hit
    // points of the average roll alone.
    bool weighs_rolls = false;
    double kill_bonus = 0;
    // A raised shield stops the magic attack and the fire arrow, not the
    // stone: weigh only the enemies that have no stone to throw instead.
    bool shield_knows_stones = false;
};
inline constexpr Style kPlainStyle{};
inline constexpr Style kSharpStyle{true, 30, true};

// The wizard's cell, when it stands where a press can reach it.
std::optional<CellPos> cell_of(const Battle& b, int slot);

// The `count` best goals of a wizard of `team`, best first, at most one for
// each act and target; none when it cannot do anything this turn.
// `came_from` is the cell it left in its last turn: walking straight back
// there costs, unless the walk ends in a blow.
std::vector<Goal> choose_goals(const Sketch& s, int team, int wizard, const Style& style,
                               size_t count, std::optional<CellPos> came_from = std::nullopt);

// The best goal for a wizard of `team` in the present state.
std::optional<Goal> choose_goal(const Battle& b, int team, int wizard,
                                const Style& style = kSharpStyle);

}  // namespace zv::computer
