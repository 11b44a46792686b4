// The one road from an input to the rules: the player's, a replayed recording's
// and the computer opponent's commands all reach the program through a
// dispatcher, which moves the battle clock to the command's time (running the
// timers due on the way) and then runs the command's handler.
#pragma once

#include "commands/command.h"

namespace zv {

class Dispatcher {
  public:
    explicit Dispatcher(Program& program) : program_(program) {}

    // Moves the clock to the command's time and returns the command stamped with
    // the time it runs at: a command timed before the clock runs now, as the
    // clock never goes back.
    Command arrive(Command c);
    // Arrives at the command's time and runs its handler.
    void run(Command c) { handle(arrive(std::move(c))); }
    // Runs the handler of a command that has arrived.
    void handle(const Command& c);

    Program& program() { return program_; }
    const Program& program() const { return program_; }
    int64_t now() const { return program_.battle.timers.now(); }

  private:
    Program& program_;
};

}  // namespace zv
