// The match rules, a mode a player chooses: turns that belong to a side, the
// wizards that go out of the battle, a winner, and the battle log. Without
// them the battle is the hot-seat game, where nothing here runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "battle/grid.h"

namespace zv {

enum class MatchResult : uint8_t { playing, team1, team2, draw };

// As the dump and the event log write it: "playing", "team 1", "team 2", "draw".
std::string_view result_name(MatchResult r);

// Where a wizard went out: the cell where the board last showed it.
struct OutCue {
    int slot = 0;
    Cell cell;
    // Dead, or gone past the edge of the shown board.
    bool dead = false;
};

struct Match {
    bool on = false;
    // The side to play, 1 or 2.
    int side = 1;
    MatchResult result = MatchResult::playing;
    // The wizards that are out, by roster slot.
    std::array<bool, kRosterSize> out{};
    // Where each wizard that is out went, in the order they went.
    std::vector<OutCue> cues;
    // What happened, newest last: blows, spells, traps, outs, turn passes, the winner.
    std::vector<std::string> log;

    bool over() const { return result != MatchResult::playing; }
};

// The texts the match shows.
namespace match_text {
// The banner: "Tocca alla" over "Squadra 1", or the result.
std::string side_to_play(int side);
std::string result(MatchResult r);
// The battle log's line for a turn pass.
std::string turn_passed(int side);
}  // namespace match_text

// A wizard is out when it is dead or stands outside the shown board.
bool is_out(const mago& w);

}  // namespace zv
