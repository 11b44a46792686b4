// Traps, pits and bonuses: what happens to a wizard standing on them.
#pragma once

namespace zv {

struct Battle;

// The trap check: every trap on the visible board strikes the wizard standing
// on it, once until that wizard is thrown off.
void controlla_trappole(Battle& b);

// The bonus check. Bonuses have no effect; the check still draws its roll for
// every cell, so the random sequence of the battle is the same as it always was.
void controlla_bonus(Battle& b);

// One second after a strike: the first living wizard still standing on a trap
// with a free neighbouring cell is thrown onto one of those cells at random.
void timer_colpito_trappola_Timer(Battle& b);

// Steps the shared animation phase of the traps: 1, 2, 3, 4, 1, ...
void trappo_Timer(Battle& b);

}  // namespace zv
