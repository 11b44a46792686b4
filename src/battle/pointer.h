// The battle screen's mouse pointer: the default arrow or a custom pointer file.
#pragma once

#include <string_view>

namespace zv {

struct Battle;

// Loads a pointer file as the custom pointer and shows it.
void use_custom_pointer(Battle& b, std::string_view literal);
// Shows the default arrow.
void use_default_pointer(Battle& b);

}  // namespace zv
