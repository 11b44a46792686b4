// Writing one value of the state, as the runner's `set` does: stored as the
// field's own type stores it, running no rule.
#pragma once

#include <optional>
#include <string>

#include "battle/field_table.h"
#include "dump/state_path.h"
#include "screens/program.h"

namespace zv::script {

// A value as a script writes it: a number, true, false or a text in double quotes.
std::optional<FieldValue> parse_value(std::string_view text);

// Writes the value; on failure returns the reason and leaves the state untouched.
std::optional<std::string> set_path(Program& program, const Path& path, const FieldValue& value);

}  // namespace zv::script
