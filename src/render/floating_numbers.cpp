#include "render/floating_numbers.h"

#include "battle/battle.h"
#include "render/draw.h"

namespace zv {
namespace {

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
