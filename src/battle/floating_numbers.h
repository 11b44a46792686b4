// The rising damage and mana numbers and the blink of the selected wizard's
// ground marker: when they start, how they rise and when they stop.
#pragma once

namespace zv {

struct Battle;

// Shows `danno` in red over every wizard whose `colpito` is set; a number
// started while another is showing joins it and ends with it.
void mostradanno(Battle& b);
// Shows `manausato` in blue over every wizard whose `magito` is set.
void mostramana(Battle& b);

void timer_danno_Timer(Battle& b);
void timer_danno_stop_Timer(Battle& b);
void timer_mana_Timer(Battle& b);
void timer_mana_stop_Timer(Battle& b);

// The two blink timers hand over to each other every 200 ms: `tk` turns the
// phase on (3), `tk2` turns it off (0).
void tk_Timer(Battle& b);
void tk2_Timer(Battle& b);

}  // namespace zv
