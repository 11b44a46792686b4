// The whole state of the program as one JSON value: what the runner's `dump`
// prints and what the game writes when it ends.
#pragma once

#include <optional>

#include "dump/json.h"
#include "dump/state_path.h"
#include "screens/program.h"

namespace zv {

Json dump_state(Program& program);

// The battle screen's part of the dump: its captions, bars, icons and pointer.
Json dump_screen(const LivelloScreen& s);

// The value at a path (`maghi(3).hp`, `fumi(5)`, `screen.Label6`), or nothing
// when the path names nothing.
std::optional<Json> dump_path(Program& program, const Path& path);

}  // namespace zv
