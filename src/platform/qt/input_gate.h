// The one door through which the player's input reaches the game: it runs a
// handler to its end, then brings the screens up to date. While a handler runs
// (a message box waits inside it) the clock does not move.
#pragma once

#include <functional>
#include <string_view>

#include "screens/program.h"

namespace zv::qt {

class InputGate {
  public:
    explicit InputGate(Program& program) : program_(program) {}

    void run(const std::function<void(Program&)>& handler);
    // Runs the click handler of a screen's element by name and index.
    void click(Window screen, std::string_view name, int index);
    // Runs the click handler of a screen's element by caption.
    void click_caption(Window screen, std::string_view caption);

    bool busy() const { return depth_ > 0; }

    // Runs before the outermost handler starts.
    std::function<void()> before;
    // Runs after each handler, once the outermost one has ended.
    std::function<void()> after;

  private:
    Program& program_;
    int depth_ = 0;
};

}  // namespace zv::qt
