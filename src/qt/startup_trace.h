// Where start-up spends its time, for tools/measure-startup.sh: when
// ZORVALIS_TRACE_STARTUP is set and not empty, the game writes one line to
// standard error as each step of its start ends, "start-up STEP EPOCH_MS RSS_KB":
// the wall-clock time in milliseconds and the resident memory in kB. Without
// the variable it says nothing.
#pragma once

namespace zv::qt {

// The step named `step` of start-up has ended now.
void startup_step(const char* step);

}  // namespace zv::qt
