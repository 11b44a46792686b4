// A control of the battle window by its name (and index, for arrays of them),
// for tests that click it.
#pragma once

#include <string_view>

#include "screens/elements.h"

namespace zv {

inline const Element& battle_control(std::string_view name, int index = -1) {
    return *find_element(Window::Livello, name, index);
}

}  // namespace zv
