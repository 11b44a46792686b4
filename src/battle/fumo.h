// A smoke particle: its place relative to an emitter, its life and colour.
#pragma once

#include <span>

#include "battle/field_table.h"

namespace zv {

struct fumo {
    double x = 0;
    double y = 0;
    double vita = 0;
    double colore = 0;
};

std::span<const FieldDef<fumo>> fumo_fields();

}  // namespace zv
