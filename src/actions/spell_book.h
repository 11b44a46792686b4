// The twelve spell icons. What an icon casts depends only on its index; the
// icons of the sea school cast nothing.
#pragma once

namespace zv {

struct Battle;

// A click on icon `magia(index)`. A wizard with less than 10 mana, or one that
// has used its action this turn, casts nothing.
//   0      fire arrow: arms projectile kind 2
//   1      fire sword: +1 body for 10 mana, strikes deal 5 more; ends the action
//   2 to 4 teleport (needs 50 mana, paid when it lands)
//   5, 6   magic stone: arms projectile kind 3
//   7      stone skin: lasting physical defence for 20 mana; ends the action
//   8      summoning (needs 20 mana, costs none)
void magia_Click(Battle& b, int index);

}  // namespace zv
