// The whole state of the program as the runner dumps it.
#pragma once

#include <optional>

#include "apps/script/json.h"
#include "apps/script/path.h"
#include "screens/program.h"

namespace zv::script {

Json dump_state(Program& program);

// The value at a path (`maghi(3).hp`, `fumi(5)`, `screen.Label6`), or nothing
// when the path names nothing.
std::optional<Json> dump_path(Program& program, const Path& path);

}  // namespace zv::script
