// The projectile record. There is one projectile in a battle, reused by every launch.
#pragma once

#include <span>

#include "battle/field_table.h"

namespace zv {

// The kinds of projectile that `GFX` holds.
inline constexpr int kNoProjectile = 0;
inline constexpr int kBasicAttack = 1;
inline constexpr int kFireArrow = 2;
inline constexpr int kMagicStone = 3;

struct ranged {
    double x = 0;
    double y = 0;
    double direzione = 0;
    double vel = 0;
    bool attivo = false;
};

std::span<const FieldDef<ranged>> ranged_fields();

}  // namespace zv
