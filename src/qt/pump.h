// The game's real-time clock over its session, and the door of the player's
// input. One timer wakes when the session says the next thing is due, runs the
// session up to the real time and refreshes the screens; it sleeps in between
// and never spins. Input runs through the session at the real time. The clock
// stands still while an input's handler runs and while a message box is open,
// so a box left open costs the battle no time.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>

#include "session/session.h"

namespace zv::qt {

class Screens;

class Pump {
  public:
    Pump(Session& session, Screens& screens);

    // Starts the clock at the session's present time and waits for what is due.
    void start();

    // The player's input, at the present time; the screens follow.
    void submit(Command c);
    void click(const Element& e) { submit(Command::click(e)); }

    // Holds the clock from `hold` to `release` (a message box is open).
    void hold();
    void release();
    bool held() const { return held_since_ >= 0; }

    // True while a command or the clock's step runs: a message box inside it
    // runs the events, and the clock must not move then.
    bool busy() const { return depth_ > 0; }
    // The battle's time: the real time since the start, less the time held.
    // It follows the session's clock where that stopped short (online, with no
    // news of the other game) or went on (a command of the other game).
    int64_t now() const;
    // Runs the session up to now at once: it changed outside the pump.
    void wake() { timer_.start(0); }

  private:
    void on_timeout();
    void rearm();

    Session& session_;
    Screens& screens_;
    QElapsedTimer clock_;
    QTimer timer_;
    int64_t start_ = 0;
    int64_t held_since_ = -1;
    int64_t held_total_ = 0;
    int depth_ = 0;
};

}  // namespace zv::qt
