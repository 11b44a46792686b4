// Building a fresh random battle when the battle screen loads.
#pragma once

#include <cstdint>
#include <optional>

namespace zv {

struct Battle;

// Seeds the random generator (from the time of day when no seed is given),
// scatters the features, places and equips the eight wizards, makes wizard 1
// the current one and lays out the void band, floor heights and bottom border.
// The caller brings the status panel and the spell icons up to date after it.
void level_setup(Battle& b, std::optional<uint64_t> seed);

// The seed the game takes from the time of day.
uint64_t seed_from_time_of_day(double seconds_since_midnight);

}  // namespace zv
