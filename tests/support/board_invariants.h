// What must hold of a battle after every input, whatever the input was: the
// wizards and the occupant grid agree, the selection is single, no wizard has
// movement points below 0, every field is a value of its kind, the terrain is as the level setup
// left it, the timers that never stop are running, and the event log runs forward in time.
#pragma once

#include <string>
#include <vector>

#include "battle/battle.h"

namespace zv::test {

// The grids that only the level setup writes, as it left them.
struct Terrain {
    explicit Terrain(const Battle& b);
    std::vector<double> cells;
};

// Every invariant the battle breaks, each in one line; empty when all hold.
std::vector<std::string> broken_invariants(const Battle& b, const Terrain& terrain);

// The times of a run of logged events, oldest first: each must be no earlier
// than the one before (nor than `since`) and no later than `now`.
std::vector<std::string> broken_log_times(const std::vector<double>& times, double since,
                                          double now);

}  // namespace zv::test
