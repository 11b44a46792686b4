#include "qt/pump.h"

#include <algorithm>

namespace zv::qt {

Pump::Pump(Program& program, Screens& screens) : program_(program), screens_(screens) {
    // Of the ticks due at once only the newest is shown, and only if it changed.
    program_.frames.set_painting(Painting::WhenChanged);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { on_timeout(); });
    screens_.set_before_input([this] { hold(); });
    screens_.set_after_input([this] {
        release();
        rearm();
        if (after_input) after_input();
    });
    screens_.gate().clock = [this] { return elapsed(); };
}

int64_t Pump::elapsed() const {
    return clock_.isValid() ? now() : program_.battle.timers.now();
}

void Pump::start() {
    clock_.start();
    rearm();
}

void Pump::hold() {
    if (clock_.isValid()) held_since_ = clock_.elapsed();
}

void Pump::release() {
    if (clock_.isValid()) held_total_ += clock_.elapsed() - held_since_;
}

void Pump::keep_between(int64_t low, std::optional<int64_t> high) {
    if (!clock_.isValid()) return;
    if (high && now() > *high) held_total_ += now() - *high;
    if (now() < low) held_total_ -= low - now();
}

void Pump::rearm() {
    if (!clock_.isValid() || program_.ended()) {
        timer_.stop();
        return;
    }
    const auto due = program_.battle.timers.next_due();
    if (!due) {
        timer_.stop();
        return;
    }
    // Held at a command's time: the command's own timer wakes the game there.
    if (horizon)
        if (const auto limit = horizon(); limit && *limit < *due) {
            timer_.stop();
            return;
        }
    const int64_t wait = std::max<int64_t>(0, *due - now());
    timer_.start(static_cast<int>(wait));
}

void Pump::on_timeout() {
    // A handler waiting in a message box: the clock resumes when it returns.
    if (screens_.busy()) return;
    const int64_t tick_due = program_.battle.timers.slot(TimerId::Tastiera).next_due;
    int64_t until = now();
    if (horizon)
        if (const auto limit = horizon()) until = std::min(until, *limit);
    program_.advance_to(until);
    if (program_.battle.timers.slot(TimerId::Tastiera).next_due != tick_due) screens_.frame_shown();
    screens_.refresh();
    rearm();
}

}  // namespace zv::qt
