// A player who picks uniformly among the commands of its turn that a rule
// accepts: the yardstick the computer opponent is measured against.
#pragma once

#include <random>
#include <vector>

#include "computer/player.h"

namespace zv::computer {

// Most commands the random player gives in one turn before it passes.
inline constexpr int kRandomCommandsPerTurn = 30;
// Most steps it waits for a projectile before it passes.
inline constexpr int kRandomWaits = 40;

// The commands that a rule accepts for `team` now: selecting one of its
// wizards, and for its selected wizard every walk, button, visible spell and
// aimed press whose guard holds, plus "Passa turno".
std::vector<Command> legal_commands(const Battle& b, int team);

class RandomPlayer : public Player {
  public:
    RandomPlayer(int team, uint64_t seed) : team_(team), rng_(seed) {}

    int team() const override { return team_; }
    void begin_turn() override;
    std::optional<Command> next(const Battle& b) override;
    bool passed() const override { return passed_; }

  private:
    int team_;
    std::mt19937_64 rng_;
    int commands_ = 0;
    int waits_ = 0;
    bool passed_ = false;
};

}  // namespace zv::computer
