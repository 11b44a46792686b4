/*
 * Switches the battle pointer. A file is loaded only when it differs from the last one, and the
 * platform is told only when the pointer shown changes.
 */
#include "battle/pointer.h"

#include "battle/battle.h"

namespace zv {

void use_custom_pointer(Battle& b, std::string_view literal) {
    if (b.screen.pointer_file != literal) {
        b.screen.pointer_file = literal;
        b.platform.load_pointer(literal);
        b.screen.pointer_custom = true;
        b.platform.use_pointer(PointerKind::Custom);
    } else if (!b.screen.pointer_custom) {
        b.screen.pointer_custom = true;
        b.platform.use_pointer(PointerKind::Custom);
    }
}

void use_default_pointer(Battle& b) {
    if (!b.screen.pointer_custom) return;
    b.screen.pointer_custom = false;
    b.platform.use_pointer(PointerKind::Default);
}

}  // namespace zv
