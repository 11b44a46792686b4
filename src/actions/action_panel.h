// The eight buttons of the action panel. Each acts on the current wizard and
// does nothing once that wizard has used its action this turn.
#pragma once

namespace zv {

struct Battle;

// "Attacco fisico": arms close combat with the sword pointer and rolls the
// blow's damage.
void Picture2_Click(Battle& b);
// "Meditazione": restores a tenth of the wizard's mana, up to its maximum.
void Picture4_Click(Battle& b);
// "Posizione difensiva": a lasting physical defence bonus of 5.
void Picture5_Click(Battle& b);
// "Spinta": arms the push.
void Picture6_Click(Battle& b);
// "Scatto": one more movement point; from then on the wizard's action ends
// whenever its movement runs out.
void Picture7_Click(Battle& b);
// "Attacco magico di base": with at least 10 mana, arms the basic projectile
// and rolls its damage. The mana is paid when it strikes.
void Picture8_Click(Battle& b);
// "Scudo Magico": raises the shield for 10 mana, even into debt; armed modes
// stay armed.
void Picture9_Click(Battle& b);
// "Accumulazione (Carica)": every later spell of the wizard deals 1 more damage.
void Picture10_Click(Battle& b);

}  // namespace zv
