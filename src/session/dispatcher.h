// The one road from an input to the rules: the game's windows, the scenario
// runner, a replayed recording and the computer opponent all hand their
// commands to a dispatcher, which moves the battle clock to the command's time
// (running the timers due on the way) and then runs the command's handler.
#pragma once

#include <functional>
#include <vector>

#include "commands/command.h"

namespace zv {

class Dispatcher {
  public:
    using Watcher = std::function<void(const Command&)>;

    explicit Dispatcher(Program& program) : program_(program) {}

    // A command timed before the clock runs now: the clock never goes back.
    void run(Command c);

    // Called with the command once the clock stands at its time, just before it runs.
    void before_each(Watcher w) { before_.push_back(std::move(w)); }
    // Called with the command once it has run.
    void after_each(Watcher w) { after_.push_back(std::move(w)); }

    Program& program() { return program_; }
    const Program& program() const { return program_; }
    int64_t now() const { return program_.battle.timers.now(); }

  private:
    void handle(const Command& c);

    Program& program_;
    std::vector<Watcher> before_;
    std::vector<Watcher> after_;
};

}  // namespace zv
