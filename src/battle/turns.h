// Death, the selection and the passing of turns.
#pragma once

namespace zv {

struct Battle;

// The death check: every living wizard on the board whose hit points are 0 or
// less falls, frees its cell and clears the selection.
void controlla_hp(Battle& b);

// Clears the selection and the walk mode of every roster slot but 0; the
// current wizard stays current.
void deseleziona_omini(Battle& b);

// "Passa turno": stamps the current wizard with the turn count, counts the
// pass, and gives every wizard on the board its action and full movement back.
void Command1_Click(Battle& b);

// The dash rule, applied on every frame: a current wizard that has dashed and
// has exactly no movement left is done for the turn.
void regola_scatto(Battle& b);

}  // namespace zv
