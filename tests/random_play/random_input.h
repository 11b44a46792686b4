// Random inputs for a battle, written as scenario-runner commands: presses and
// hovers anywhere on the board and on its edges, clicks on every element of
// every screen, time steps from 1 ms to 3 s, and now and then an extreme value
// written into a wizard.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "battle/battle.h"

namespace zv::test {

class RandomInput {
  public:
    explicit RandomInput(uint64_t seed) : rng_(seed) {}

    // The next command, aimed partly at the wizards of `b` so that the rules
    // past selection are reached often.
    std::string next(const Battle& b);

  private:
    // Queues what a player does on purpose: select a wizard, pick an action,
    // aim it at a cell next to it or at another wizard, and wait a little.
    void plan_action(const Battle& b);
    std::string cell_centre(double x, double y);
    std::string board_point(const Battle& b);
    double coordinate(double size);
    std::string click();
    std::string time_step();
    std::string extreme_value();
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    size_t any(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    std::mt19937_64 rng_;
    std::deque<std::string> planned_;
};

}  // namespace zv::test
