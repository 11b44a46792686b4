/*
 * Lists the projectile's five fields by name, in declared order.
 */
#include "battle/ranged.h"

#include <array>

namespace zv {

std::span<const FieldDef<ranged>> ranged_fields() {
    static const std::array table{
        ZV_FIELD(ranged, x),   ZV_FIELD(ranged, y),      ZV_FIELD(ranged, direzione),
        ZV_FIELD(ranged, vel), ZV_FIELD(ranged, attivo),
    };
    return table;
}

}  // namespace zv
