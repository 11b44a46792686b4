#include "qt/pump.h"

#include <algorithm>

#include "qt/screens_view.h"

namespace zv::qt {
namespace {

// How far ahead the rules run to find the next change, in ms: the longest sleep.
constexpr int64_t kLongestSleep = 1000;

}  // namespace

Pump::Pump(Session& session, Screens& screens) : session_(session), screens_(screens) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { on_timeout(); });
}

int64_t Pump::now() const {
    if (!clock_.isValid()) return session_.now();
    const int64_t real = held() ? held_since_ : clock_.elapsed();
    return start_ + real - held_total_;
}

void Pump::start() {
    // Of the ticks due at once only the newest is shown, and only if it changed.
    session_.program().frames.set_painting(Painting::WhenChanged);
    start_ = session_.now();
    clock_.start();
    rearm();
}

void Pump::hold() {
    if (clock_.isValid() && held_since_ < 0) held_since_ = clock_.elapsed();
}

void Pump::release() {
    if (held_since_ < 0) return;
    held_total_ += clock_.elapsed() - held_since_;
    held_since_ = -1;
}

void Pump::submit(Command c) {
    // The clock stands still while the handler runs (it may wait in a message box).
    const bool outermost = !held();
    hold();
    ++depth_;
    const bool ran = session_.submit(std::move(c), now());
    --depth_;
    if (ran) screens_.refresh();
    if (outermost) release();
    if (ran) rearm();
}

void Pump::rearm() {
    // Asleep until what the player sees or hears can next change; the rules
    // catch up then, or before an input that comes first.
    const auto due = clock_.isValid() ? session_.next_change(kLongestSleep) : std::nullopt;
    if (!due) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::clamp<int64_t>(*due - now(), 0, kLongestSleep)));
}

void Pump::on_timeout() {
    // A handler waiting in a message box: the clock resumes when it returns.
    if (busy()) return;
    ++depth_;
    const bool whole = session_.run_until(now());
    --depth_;
    if (whole) start_ += session_.now() - now();
    screens_.refresh();
    rearm();
}

}  // namespace zv::qt
