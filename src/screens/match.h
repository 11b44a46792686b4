// The match rules, a mode a player chooses: turns that belong to a side, the
// wizards that go out of the battle, a winner, and the battle log. Without
// them the battle is the hot-seat game, where nothing here runs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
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

// A line of the battle log as the rules write it, in Italian, with %1, %2 …
// where its parts go. A part is a line of the same kind (hit points, a spell's
// name), or, kept `as_is` in every language, a wizard's name or a number.
struct LogLine {
    std::string text;
    std::vector<LogLine> parts;
    bool as_is = false;

    bool operator==(const LogLine&) const = default;
};

// The line with its parts in place, as the rules wrote it.
std::string italian(const LogLine& line);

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
    std::vector<LogLine> log;

    bool over() const { return result != MatchResult::playing; }
};

// The texts the match shows.
namespace match_text {
// The result, for the banner, the log and the message box.
std::string result(MatchResult r);
// The battle log's line for a turn pass.
LogLine turn_passed(int side);
// Every text of the battle log that is not kept as is, for the translators.
std::span<const char* const> log_texts();
}  // namespace match_text

// A wizard is out when it is dead or stands outside the shown board.
bool is_out(const mago& w);

}  // namespace zv
