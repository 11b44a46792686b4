/*
 * Maps numbers onto roster positions. It also lists the named scalar fields and grids of Battle in
 * static tables built once, each name paired with its member.
 */
#include "battle/battle.h"

#include <array>
#include <cmath>

namespace zv {

int Battle::roster_slot(double i) {
    // The range test also fails for NaN, so a NaN, a negative value or one at kRosterSize or above
    // gives slot 0 rather than an index outside the roster.
    const double r = round_half_even(i);
    return (r >= 0 && r < kRosterSize) ? static_cast<int>(r) : 0;
}

int Battle::last_wizard() const {
    // The negated test sends NaN to 0, as well as any count below 1. From kRosterSize - 1 up the
    // result is clamped, and between the two it is floored, so 3.7 gives 3.
    if (!(nmaghi >= 1)) return 0;
    return nmaghi >= kRosterSize - 1 ? kRosterSize - 1 : static_cast<int>(std::floor(nmaghi));
}

std::span<const FieldDef<Battle>> battle_variables() {
    static const std::array table{
        ZV_FIELD(Battle, indice),      ZV_FIELD(Battle, nmaghi),
        ZV_FIELD(Battle, turno),       ZV_FIELD(Battle, gturno),
        ZV_FIELD(Battle, target),      ZV_FIELD(Battle, danno),
        ZV_FIELD(Battle, GFX),         ZV_FIELD(Battle, direzione),
        ZV_FIELD(Battle, distx),       ZV_FIELD(Battle, disty),
        ZV_FIELD(Battle, distanza2),   ZV_FIELD(Battle, animazione_trappole),
        ZV_FIELD(Battle, blittarosso), ZV_FIELD(Battle, blittablu),
        ZV_FIELD(Battle, danno1),      ZV_FIELD(Battle, danno2),
        ZV_FIELD(Battle, manausato),   ZV_FIELD(Battle, manausato1),
        ZV_FIELD(Battle, manausato2),  ZV_FIELD(Battle, dannoy),
        ZV_FIELD(Battle, mannoy),      ZV_FIELD(Battle, klj),
    };
    return table;
}

std::span<const GridRef> battle_grids() {
    static const std::array<GridRef, 9> table{{
        {"tipo_cella", &Battle::tipo_cella},
        {"occupante", &Battle::occupante},
        {"luce_cella", nullptr, &Battle::luce_cella},
        {"pavimento", &Battle::pavimento},
        {"addobbi", &Battle::addobbi},
        {"trappole", &Battle::trappole},
        {"bonus_cella", &Battle::bonus_cella},
        {"fumo_cella", nullptr, &Battle::fumo_cella},
        {"fossi", &Battle::fossi},
    }};
    return table;
}

}  // namespace zv
