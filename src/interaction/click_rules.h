// The click rules that a press runs, in the order the press runs them. Each is
// a guard and an action: when the guard fails the rule does nothing. S is the
// current wizard, K the one standing on the clicked cell (the blank slot 0 on
// an empty cell, slot 9 on a summoned figure).
#pragma once

#include "interaction/board_click.h"

namespace zv {

struct Battle;

// 1. On an empty cell, S with its walk and the teleport armed and its action
// unused jumps there for 50 mana, whatever the distance.
void rule_teleport(Battle& b, Cell cell);
// 2. The straight-line distance from S to the cell, kept in `distanza(indice)`.
void rule_distance(Battle& b, Cell cell);
// 3. A living, unselected K becomes the current wizard, unless S has a strike,
// a push or a magic attack armed.
void rule_select(Battle& b, Cell cell);
// 4. A press on the selected wizard that has not acted cancels its armed
// action and arms its walk.
void rule_arm_walk(Battle& b, Cell cell);
// 5. S walks to an empty cell within its movement points, paying the distance.
void rule_walk(Battle& b, Cell cell);
// 6. S strikes an unselected enemy next to it.
void rule_strike(Battle& b, Cell cell);
// 7. S pushes an unselected neighbour one cell away, onto an empty cell, even
// one past the edge of the shown board.
void rule_push(Battle& b, Cell cell);
// 8. S launches its magic projectile at an unselected enemy within 4 cells.
void rule_launch(Battle& b, Cell cell);
// 9. S places a summoned figure on an empty neighbouring cell.
void rule_summon(Battle& b, Cell cell);
// 10. A flying projectile turns towards whatever stands on the cell.
void rule_aim(Battle& b, Cell cell);

}  // namespace zv
