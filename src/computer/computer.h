// The computer opponent: it plays one team's turn the way a person would, one
// press or click at a time, and ends it with "Passa turno". It reads the
// battle to decide and changes it only through the commands it returns.
//
// Three levels. Level 1 weighs each wizard's goals on their own, by the
// average damage of its blows. Level 2 weighs every roll of a blow and what a
// kill is worth, and knows that a raised shield does not stop the stone.
// Level 3 plans the whole rest of its turn and weighs each plan by the board
// the enemy's best answer, and a turn of each side after it, would leave.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "commands/command.h"
#include "computer/goal.h"
#include "computer/plan.h"
#include "computer/player.h"

namespace zv::computer {

// Most commands in one turn: then the computer passes, whatever is left.
inline constexpr int kMaxCommandsPerTurn = 80;
// Most commands spent on one wizard's goal.
inline constexpr int kMaxCommandsPerGoal = 20;
// Most steps in a row spent waiting for a projectile or a trap's throw-off
// before giving up on the turn.
inline constexpr int kMaxWaits = 40;

// Turns in a row that level 3 waits while no wizard on the board loses or
// gains a hit point, before it strikes whatever it can reach: where each side
// would rather let the other come, someone has to.
inline constexpr int kPatience = 2;

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 3;
// The level the game and the runner play without being told: it fights well
// and answers at once, where level 3 takes a moment's thought on each goal
// and is meant for a player who has beaten level 2.
inline constexpr int kDefaultLevel = 2;

class Computer : public Player {
  public:
    explicit Computer(int team, int level = kDefaultLevel) : team_(team), level_(level) {}

    int team() const override { return team_; }
    int level() const { return level_; }
    // How level 3 weighs a board and how widely it searches.
    void tune(const Weights& w, const SearchLimits& limits) { weights_ = w, limits_ = limits; }
    void begin_turn() override;
    std::optional<Command> next(const Battle& b) override;
    bool passed() const override { return passed_; }

  private:
    std::optional<Command> pass_turn();
    std::optional<Goal> choose(const Battle& b) const;
    std::optional<Command> step_for(const Battle& b, const Goal& g);
    void drop_goal();
    void note_turn_start(const Battle& b);

    int team_;
    int level_;
    Weights weights_;
    SearchLimits limits_;
    std::optional<Goal> goal_;
    std::set<int> done_;  // wizards whose turn the computer has finished
    // Commands that changed nothing, with the state they changed nothing in.
    std::set<std::pair<uint64_t, std::string>> no_ops_;
    std::optional<std::pair<uint64_t, std::string>> last_;
    // Where each wizard stood when this turn and the last began: a wizard that
    // has walked away from a cell does not walk straight back without a reason.
    std::array<std::optional<CellPos>, kWizards + 1> turn_start_{};
    std::array<std::optional<CellPos>, kWizards + 1> came_from_{};
    bool turn_started_ = false;
    // The hit points on the board when its last turn began, and how many of its
    // turns in a row have begun with them unchanged.
    std::optional<double> board_hp_;
    int quiet_turns_ = 0;
    int commands_ = 0;
    int goal_commands_ = 0;
    int waits_ = 0;
    bool passed_ = false;
};

// A digest of everything the rules read (records, board, projectile, armed
// modes), to tell a command that changed something from one that did not.
uint64_t fingerprint(const Battle& b);

}  // namespace zv::computer
