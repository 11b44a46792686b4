// The flight of the battle's one projectile and its impact.
#pragma once

namespace zv {

struct Battle;

// Every 50 ms: while the projectile flies, moves it a tenth of a cell along
// its launch direction and a fifth of a cell towards the target on each axis,
// and strikes once it is within one cell of the target. The wizard that is
// current at the moment takes the launching pose and, at the strike, pays the
// mana and loses its action.
void t_magie_ranged_Timer(Battle& b);

// 200 ms after a strike: ends the spell-hit picture.
void timer_colpito_magia_stop_Timer(Battle& b);

}  // namespace zv
