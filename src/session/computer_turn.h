// A player's turn at a person's pace: one command every `pace` ms of the
// battle clock, the timers running in between, until it has passed the turn.
// The game and the scenario runner both drive the computer with it, so its
// turn plays out the same in both.
#pragma once

#include "computer/player.h"
#include "session/dispatcher.h"

namespace zv::computer {

// The time between two of the computer's commands: enough to follow it.
inline constexpr int64_t kPaceMs = 400;

class ComputerTurn {
  public:
    ComputerTurn(Dispatcher& dispatcher, Player& player, int64_t pace = kPaceMs)
        : dispatcher_(dispatcher), player_(player), pace_(pace) {}

    // The turn starts now; the first command falls due one pace later.
    void begin(int64_t now);
    bool playing() const { return playing_; }
    // When the next command falls due.
    int64_t due() const { return due_; }

    // Moves the clock to `now` and runs the command that is due, if it is not
    // waiting for a projectile; returns the command it ran.
    std::optional<Command> step(int64_t now);

    int team() const { return player_.team(); }

  private:
    Dispatcher& dispatcher_;
    Player& player_;
    int64_t pace_;
    int64_t due_ = 0;
    bool playing_ = false;
};

}  // namespace zv::computer
