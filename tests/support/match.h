// A whole battle between two players by the match rules, headless and on the
// virtual clock: the yardstick for the computer opponent and the long check of
// the board.
#pragma once

#include <optional>
#include <string>

#include "computer/player.h"

namespace zv::computer {

struct MatchResult {
    int hp_standing[3] = {0, 0, 0};  // by team, 1 and 2
    // The side that won (every enemy wizard out), 0 when both went out at
    // once, nothing when the turns ran out first.
    std::optional<int> winner;
    int commands = 0;
    std::string broken;  // the first board invariant a command broke, if any
};

struct MatchSetup {
    uint64_t seed = 0;
    int turns = 20;  // turn passes; team 1 plays first
    int64_t pace = 400;
    bool check_board = false;
};

// Plays `turns` turns, team 1 first, each player in its own turn, or until a
// side has won.
MatchResult play_match(const MatchSetup& setup, Player& team1, Player& team2);

// The hit points that a team's wizards still in the battle hold: a wizard
// past the board's edge is out, however many it kept.
int hp_standing(const Battle& b, int team);

// Who a battle went to: the winner when there is one, else the side with more
// hit points standing; 0 for a draw.
int victor(const MatchResult& r);

}  // namespace zv::computer
