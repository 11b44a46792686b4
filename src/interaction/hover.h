// The pointer over the board: a hand over anything standing on a cell.
#pragma once

namespace zv {

struct Battle;

// The mouse moves over the board surface to pixel (x, y). Only the pointer
// changes: a hand over an occupied cell; the default pointer over an empty one,
// unless the current wizard has its strike armed, whose sword then stays.
void p_mousemove(Battle& b, double x, double y);

}  // namespace zv
