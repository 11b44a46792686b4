// Procedures that every action path shares: clearing the other modes, showing
// the current wizard's spell icons and refreshing the status panel.
#pragma once

namespace zv {

struct Battle;

// Clears the current wizard's action modes.
void annulla_altre_mod(Battle& b);
// Shows the three spell icons of the current wizard's school, hides the rest.
void magie_possibili(Battle& b);
// Brings the status panel's captions and bars up to date with the current wizard.
void aggiorna_menu(Battle& b);

}  // namespace zv
