// A whole battle between two players, headless and on the virtual clock: the
// yardstick for the computer opponent and the long check of the board.
#pragma once

#include <string>

#include "computer/player.h"

namespace zv::computer {

struct MatchResult {
    int hp_standing[3] = {0, 0, 0};  // by team, 1 and 2
    int commands = 0;
    std::string broken;  // the first board invariant a command broke, if any
};

struct MatchSetup {
    uint64_t seed = 0;
    int turns = 20;  // turn passes; team 1 plays first
    int64_t pace = 400;
    bool check_board = false;
};

// Plays `turns` turns, team 1 first, each player in its own turn.
MatchResult play_match(const MatchSetup& setup, Player& team1, Player& team2);

// The hit points that a team's living wizards hold.
int hp_standing(const Battle& b, int team);

}  // namespace zv::computer
