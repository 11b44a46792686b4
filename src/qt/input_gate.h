// The one door through which the player's input reaches the game: it turns an
// input into a command stamped with the battle clock's time, hands it to the
// dispatcher, then brings the screens up to date. While a handler runs (a
// message box waits inside it) the clock does not move.
#pragma once

#include <functional>

#include "session/dispatcher.h"

namespace zv::qt {

class InputGate {
  public:
    explicit InputGate(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // Runs a command at the battle clock's present time, unless `accepts` refuses it.
    void submit(Command c);
    // Clicks one of the screens' elements.
    void click(const Element& e) { submit(Command::click(e)); }

    // Runs commands that do not come from the player (a replay, the computer)
    // as one handler: the clock holds still and the screens follow after.
    void hold(const std::function<void()>& run);

    bool busy() const { return depth_ > 0; }

    // The battle clock's present time; without it, the time the program stands at.
    std::function<int64_t()> clock;
    // Whether a player's command may run now (a replay or the computer's turn
    // keeps the player's hands off the board).
    std::function<bool(const Command&)> accepts;
    // Runs before the outermost handler starts.
    std::function<void()> before;
    // Runs after each handler, once the outermost one has ended.
    std::function<void()> after;

  private:
    Dispatcher& dispatcher_;
    int depth_ = 0;
};

}  // namespace zv::qt
