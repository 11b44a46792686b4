/*
 * Lists the smoke particle's four fields by name, in declared order.
 */
#include "battle/fumo.h"

#include <array>

namespace zv {

std::span<const FieldDef<fumo>> fumo_fields() {
    static const std::array table{
        ZV_FIELD(fumo, x),
        ZV_FIELD(fumo, y),
        ZV_FIELD(fumo, vita),
        ZV_FIELD(fumo, colore),
    };
    return table;
}

}  // namespace zv
