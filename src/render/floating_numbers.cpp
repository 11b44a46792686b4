#include "render/floating_numbers.h"

#include <string>

#include "battle/battle.h"
#include "render/draw.h"

namespace zv {
namespace {

// The tens and units of a number of two or more digits: the first and the last
// character of its decimal text.
void split_digits(double amount, double& first, double& last) {
    if (!(amount >= 10)) return;
    const std::string text = decimal_text(amount);
    first = text.front() - '0';
    last = text.back() - '0';
}

// One digit of a strip, 16 x 20. Only the digits 0 to 9 are pictured: any
// other value (a negative amount, left when a defence outweighs the damage)
// draws nothing rather than a piece from beside the strip.
void draw_digit(const Battle& b, SheetId strip, double d, double x, double y) {
    if (!(d >= 0 && d <= 9)) return;
    keyed_copy(b, Surface::P, strip, pixel(16 * d), 0, 16, 20, pixel(x), pixel(y));
}

void draw_number(const Battle& b, SheetId strip, double amount, double first, double last,
                 double x0, double top) {
    if (amount < 10) {
        draw_digit(b, strip, amount, x0 + 9, top);
    } else {
        draw_digit(b, strip, last, x0 + 16, top);
        draw_digit(b, strip, first, x0 + 1, top);
    }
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
    if (b.klj == 0) b.klj = 3;
    b.timers.enable(TimerId::tk2, true);
    b.timers.enable(TimerId::tk, false);
}

void tk2_Timer(Battle& b) {
    if (b.klj == 3) b.klj = 0;
    b.timers.enable(TimerId::tk, true);
    b.timers.enable(TimerId::tk2, false);
}

void draw_floating_numbers(const Battle& b, const mago& w) {
    const double x0 = 32 * (w.POSX - 1);
    const double top = 32 * (w.POSY - 1) - 25 - 2 * b.pavimento(w.POSX, w.POSY);
    if (w.colpito && b.blittarosso)
        draw_number(b, SheetId::numeri_rossi, b.danno, b.danno1, b.danno2, x0, top + b.dannoy);
    if (b.blittablu && w.magito)
        draw_number(b, SheetId::numeriblu, b.manausato, b.manausato1, b.manausato2, x0,
                    top + b.mannoy);
}

}  // namespace zv
