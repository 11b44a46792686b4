// The computer opponent: it plays one team's turn the way a person would, one
// press or click at a time, and ends it with "Passa turno". It reads the
// battle to decide and changes it only through the commands it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "commands/command.h"
#include "computer/goal.h"
#include "computer/player.h"

namespace zv::computer {

// Most commands in one turn: then the computer passes, whatever is left.
inline constexpr int kMaxCommandsPerTurn = 80;
// Most commands spent on one wizard's goal.
inline constexpr int kMaxCommandsPerGoal = 20;
// Most steps spent waiting for a projectile before giving up on the turn.
inline constexpr int kMaxWaits = 40;

class Computer : public Player {
  public:
    explicit Computer(int team) : team_(team) {}

    int team() const override { return team_; }
    void begin_turn() override;
    std::optional<Command> next(const Battle& b) override;
    bool passed() const override { return passed_; }

  private:
    std::optional<Command> pass_turn();
    std::optional<Command> step_for(const Battle& b, const Goal& g);
    void drop_goal();

    int team_;
    std::optional<Goal> goal_;
    std::set<int> done_;  // wizards whose turn the computer has finished
    // Commands that changed nothing, with the state they changed nothing in.
    std::set<std::pair<uint64_t, std::string>> no_ops_;
    std::optional<std::pair<uint64_t, std::string>> last_;
    int commands_ = 0;
    int goal_commands_ = 0;
    int waits_ = 0;
    bool passed_ = false;
};

// A digest of everything the rules read (records, board, projectile, armed
// modes), to tell a command that changed something from one that did not.
uint64_t fingerprint(const Battle& b);

}  // namespace zv::computer
