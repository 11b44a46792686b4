// The twelve timers of the battle screen, run on a clock that the caller moves:
// the game moves it with the real time, tests and the scenario runner with a
// virtual one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zv {

// In the order in which timers due at the same instant fire.
enum class TimerId {
    Tastiera,
    trappo,
    timer_colpito_trappola,
    t_magie_ranged,
    timer_colpito_magia_stop,
    Timer1,
    timer_danno,
    timer_danno_stop,
    timer_mana,
    timer_mana_stop,
    tk,
    tk2,
};
inline constexpr int kTimerCount = 12;

struct TimerSlot {
    std::string_view name;
    int64_t interval = 0;  // ms
    bool enabled = false;
    int64_t next_due = 0;
};

class Timers {
  public:
    // The battle screen's timers with their intervals and states at load, started at `now`.
    explicit Timers(int64_t now = 0);

    int64_t now() const { return now_; }
    const TimerSlot& slot(TimerId id) const { return slots_[static_cast<int>(id)]; }
    const std::array<TimerSlot, kTimerCount>& slots() const { return slots_; }
    std::optional<TimerId> find(std::string_view name) const;

    // Switching a stopped timer on restarts its period from now; switching on a
    // running timer changes nothing.
    void enable(TimerId id, bool on);
    bool enabled(TimerId id) const { return slot(id).enabled; }
    // A new interval restarts the period of a running timer.
    void set_interval(TimerId id, int64_t ms);

    // When the next enabled timer falls due, if any.
    std::optional<int64_t> next_due() const;

    // Moves the clock to `t`, firing every timer that falls due on the way in
    // order of time (ties in table order). `fire` runs at the timer's due time and
    // may switch timers on and off.
    template <class Fire>
    void advance_to(int64_t t, Fire&& fire) {
        while (auto id = due_by(t)) {
            TimerSlot& s = slots_[static_cast<int>(*id)];
            now_ = s.next_due;
            s.next_due += s.interval;
            fire(*id);
        }
        if (t > now_) now_ = t;
    }

  private:
    std::optional<TimerId> due_by(int64_t t) const;

    std::array<TimerSlot, kTimerCount> slots_;
    int64_t now_ = 0;
};

}  // namespace zv
