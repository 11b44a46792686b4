#include "screens/main_tick.h"

#include "battle/battle.h"
#include "battle/traps.h"
#include "battle/turns.h"
#include "render/board_renderer.h"

namespace zv {

void Tastiera_Timer(Battle& b) {
    controlla_trappole(b);
    controlla_hp(b);
    disegna_scena(b);
}

}  // namespace zv
