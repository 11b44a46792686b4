// A key event's name as the script language spells it ("Escape", "Ctrl+Z").
#pragma once

#include <optional>
#include <string>

class QKeyEvent;

namespace zv::qt {

// The name of the key that went down with its Ctrl and Shift, or nothing for
// a key the script language has no name for.
std::optional<std::string> game_key_name(const QKeyEvent& event);

}  // namespace zv::qt
