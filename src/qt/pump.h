// The real-time clock of the game: it wakes when the next battle timer falls
// due, moves the program's clock to the real time and refreshes the screens.
// It sleeps between timers and never spins. The clock stands still while an
// input handler runs, so a message box left open costs the battle no time.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "qt/screens_view.h"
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
    // Runs after every input handler, once the pump has re-armed.
    std::function<void()> after_input;

    // Sets the battle's time between `low` and `high` (online play: it never
    // lags behind the commands run, and holds while the other game has no news).
    void keep_between(int64_t low, std::optional<int64_t> high);

    // The battle's time: the real time since the start, less the time spent
    // inside input handlers and held for news.
    int64_t now() const { return clock_.elapsed() - held_total_; }

  private:
    void on_timeout();
    void hold();
    void release();

    Program& program_;
    Screens& screens_;
    QElapsedTimer clock_;
    QTimer timer_;
    int64_t held_since_ = 0;
    int64_t held_total_ = 0;
};

}  // namespace zv::qt
