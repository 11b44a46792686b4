// The scale of every window, changed while the game runs. Qt takes one scale
// when the application starts; this sets another on top of it for the primary
// screen, so that windows made afterwards, and pictures drawn afterwards, take
// the new one.
#pragma once

namespace zv::qt {

// Screen pixels a game pixel from now on, where the application started with
// `started`. Windows already made take their new size on the screen.
void set_running_scale(double scale, double started);

}  // namespace zv::qt
