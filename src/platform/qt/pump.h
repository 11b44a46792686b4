// The real-time clock of the game: it wakes when the next battle timer falls
// due, moves the program's clock to the real time and refreshes the screens.
// It sleeps between timers and never spins.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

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

  private:
    void on_timeout();

    Program& program_;
    Screens& screens_;
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace zv::qt
