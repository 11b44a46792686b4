// A fingerprint of the whole state: everything the dump shows, the smoke pool,
// the timers' phases and the random generator's state. Two games that ran the
// same commands from the same seed have the same fingerprint; online play
// compares them after every command.
#pragma once

#include <cstdint>

#include "screens/program.h"

namespace zv {

uint64_t state_hash(Program& program);

}  // namespace zv
