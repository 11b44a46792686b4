// A player's turn at a person's pace: one command every `pace` ms of the
// battle clock, the timers running in between, until it has passed the turn.
// The session asks it for the command due and runs it, so the computer's turn
// plays out the same in the game, the runner and the tests.
#pragma once

#include <optional>

#include "computer/player.h"
#include "screens/program.h"

namespace zv::computer {

// The time between two of the computer's commands: enough to follow it.
inline constexpr int64_t kPaceMs = 400;

class ComputerTurn {
  public:
    explicit ComputerTurn(Player& player, int64_t pace = kPaceMs) : player_(player), pace_(pace) {}

    // The turn starts now; the first command falls due one pace later.
    void begin(int64_t now);
    bool playing() const { return playing_; }
    // When the next command falls due.
    int64_t due() const { return due_; }

    // The command due now, read off the battle as it stands (the clock at
    // `due()`), or nothing while the player waits for a projectile. The next
    // one falls due a pace later.
    std::optional<Command> next(const Program& program);
    // After the command has run: the turn goes on until the player has passed
    // or the program has ended.
    void ran(const Program& program);

    int team() const { return player_.team(); }

  private:
    Player& player_;
    int64_t pace_;
    int64_t due_ = 0;
    bool playing_ = false;
};

}  // namespace zv::computer
