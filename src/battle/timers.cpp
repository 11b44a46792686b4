/*
 * Keeps the battle screen's timer table and finds which slot falls due next. The header's
 * advance_to loop calls due_by until nothing is due. Before each fire it sets now_ to that slot's
 * due time, so enable and set_interval called from inside a fire measure the new period from that
 * instant.
 */
#include "battle/timers.h"

namespace zv {

Timers::Timers(int64_t now)
    : slots_{{
          {"Tastiera", 10, true},
          {"trappo", 200, true},
          {"timer_colpito_trappola", 1000, false},
          {"t_magie_ranged", 50, true},
          {"timer_colpito_magia_stop", 200, false},
          {"Timer1", 50, true},
          {"timer_danno", 50, false},
          {"timer_danno_stop", 1000, false},
          {"timer_mana", 50, false},
          {"timer_mana_stop", 1000, false},
          {"tk", 200, true},
          {"tk2", 200, false},
      }},
      now_(now) {
    // Every slot, enabled or not, first falls due one interval after the start.
    for (auto& s : slots_) s.next_due = now + s.interval;
}

std::optional<TimerId> Timers::find(std::string_view name) const {
    for (int i = 0; i < kTimerCount; ++i)
        if (slots_[i].name == name) return static_cast<TimerId>(i);
    return std::nullopt;
}

void Timers::enable(TimerId id, bool on) {
    TimerSlot& s = slots_[static_cast<int>(id)];
    if (on && !s.enabled) s.next_due = now_ + s.interval;
    s.enabled = on;
}

void Timers::set_interval(TimerId id, int64_t ms) {
    TimerSlot& s = slots_[static_cast<int>(id)];
    s.interval = ms;
    s.next_due = now_ + ms;
}

std::optional<int64_t> Timers::next_due() const {
    std::optional<int64_t> best;
    for (const auto& s : slots_)
        if (s.enabled && s.interval > 0 && (!best || s.next_due < *best)) best = s.next_due;
    return best;
}

std::optional<TimerId> Timers::due_by(int64_t t) const {
    std::optional<TimerId> best;
    for (int i = 0; i < kTimerCount; ++i) {
        const auto& s = slots_[i];
        // A slot with no positive interval is never due, so advance_to cannot loop on a next_due
        // that adding the interval would not move.
        if (!s.enabled || s.interval <= 0 || s.next_due > t) continue;
        if (!best || s.next_due < slots_[static_cast<int>(*best)].next_due)
            best = static_cast<TimerId>(i);
    }
    return best;
}

}  // namespace zv
