// The real-time clock of the game: it wakes when the next battle timer falls
// due, moves the program's clock to the real time and refreshes the screens.
// It sleeps between timers and never spins.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/qt/screens_view.h"
#include "screens/program.h"

namespace zv::qt {

class Pump {
  public:
    Pump(Program& program, Screens& screens);

    // Starts the clock at the program's time 0 and waits for the first timer.
    void start();
    // Waits for the next due timer again (after input, which may switch timers).
    void rearm();
    // Milliseconds since the start: the time an input happens at.
    int64_t elapsed() const;

    // A moment the battle clock must not pass on its own, because a command
    // is due there (a replayed input runs at its very time).
    std::function<std::optional<int64_t>()> horizon;

  private:
    void on_timeout();

    Program& program_;
    Screens& screens_;
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace zv::qt
