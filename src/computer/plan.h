// The top level's look-ahead: it plans the rest of its turn as a whole (which
// wizard acts first, and what each one does) and weighs each plan by the
// board it leaves after the enemy's best answer in the turn that follows, and
// after the turns it plays on from there.
#pragma once

#include <array>
#include <optional>

#include "computer/goal.h"

namespace zv::computer {

// What a board is worth to a team: its standing wizards' hit points, a bonus
// for each one still standing (it will strike again) and a little for mana,
// less the same for the enemy; a wizard at the board's side is worth less, and
// one that a blow may have killed is worth only its chance to live.
struct Weights {
    double standing = 25;
    double mana = 0.05;
    double side = 3;
    // How much the plan's own goal scores (which see the risks of each cell)
    // count beside the board it leaves.
    double goal_scores = 0.5;
    // How much a wizard's chance to have been killed (a blow that kills on
    // some of its rolls) takes from its worth, from 0 (nothing) to 1 (all).
    double doom = 1;
};

double evaluate(const Sketch& s, int team, const Weights& w);

struct SearchLimits {
    int width = 32;       // plans kept at each step of the turn
    size_t choices = 5;   // goals tried for each wizard
    int reply_width = 1;  // the enemy's answers kept at each step
    size_t reply_choices = 1;
    // The turns it looks at after its own: the enemy's answer first, then
    // each side in turn playing its best goals.
    int turns_ahead = 3;
};

// The best plan's first goal for `team`'s wizards that have not acted.
std::optional<Goal> plan_first_goal(
    const Sketch& s, int team, const Weights& w, const SearchLimits& limits,
    const std::array<std::optional<CellPos>, kWizards + 1>& came_from);

}  // namespace zv::computer
