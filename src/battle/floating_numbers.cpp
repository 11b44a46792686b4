/*
 * Starts and stops the red damage and blue mana numbers and alternates the blink phase `klj`. A
 * show call sets its flag, splits the amount into two digits and enables a rise timer and a stop
 * timer. Each rise tick lowers that number's offset by one. The stop timer disables both timers,
 * clears the flag and the offset, and clears the hit or cast mark of every wizard on the board.
 */
#include "battle/floating_numbers.h"

#include <string>

#include "battle/battle.h"

namespace zv {
namespace {

// The tens and units of a number of two or more digits: the first and the last
// character of its decimal text.
void split_digits(double amount, double& first, double& last) {
    // Amounts below 10, and NaN, leave the previous digits as they were. For example, 25 gives 2
    // and 5, while 125 gives 1 and 5 and skips the middle digit.
    if (!(amount >= 10)) return;
    const std::string text = decimal_text(amount);
    first = text.front() - '0';
    last = text.back() - '0';
}

}  // namespace

void mostradanno(Battle& b) {
    b.blittarosso = true;
    split_digits(b.danno, b.danno1, b.danno2);
    b.timers.enable(TimerId::timer_danno_stop, true);
    b.timers.enable(TimerId::timer_danno, true);
}

void mostramana(Battle& b) {
    b.blittablu = true;
    split_digits(b.manausato, b.manausato1, b.manausato2);
    b.timers.enable(TimerId::timer_mana_stop, true);
    b.timers.enable(TimerId::timer_mana, true);
}

void timer_danno_Timer(Battle& b) {
    b.dannoy -= 1;
}

void timer_mana_Timer(Battle& b) {
    b.mannoy -= 1;
}

void timer_danno_stop_Timer(Battle& b) {
    b.timers.enable(TimerId::timer_danno, false);
    b.blittarosso = false;
    b.dannoy = 0;
    // Only slots 1 to last_wizard are cleared, so marks on slot 0 and on slots above the wizards
    // on the board stay set.
    for (int i = 1; i <= b.last_wizard(); ++i) b.maghi[i].colpito = false;
    b.timers.enable(TimerId::timer_danno_stop, false);
}

void timer_mana_stop_Timer(Battle& b) {
    b.timers.enable(TimerId::timer_mana, false);
    b.blittablu = false;
    b.mannoy = 0;
    for (int i = 1; i <= b.last_wizard(); ++i) b.maghi[i].magito = false;
    b.timers.enable(TimerId::timer_mana_stop, false);
}

void tk_Timer(Battle& b) {
    // The phase only flips between 0 and 3. Any other value stays as it is while the two timers
    // keep handing over.
    if (b.klj == 0) b.klj = 3;
    b.timers.enable(TimerId::tk2, true);
    b.timers.enable(TimerId::tk, false);
}

void tk2_Timer(Battle& b) {
    if (b.klj == 3) b.klj = 0;
    b.timers.enable(TimerId::tk, true);
    b.timers.enable(TimerId::tk2, false);
}

}  // namespace zv
