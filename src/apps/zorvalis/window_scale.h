// Whole-number scaling of the game's windows: every game pixel becomes an
// N by N block of screen pixels, text is drawn at the screen's resolution, and
// presses come back in game pixels.
#pragma once

#include <QSize>

namespace zv::app {

// The largest scale (1 to kMaxScale) at which the battle window fits in 90% of
// the available screen space; 1 when even that does not fit.
int fitting_scale(QSize available);

// The primary screen's space left free by panels and docks, in screen pixels.
// Call before the game's application exists: it opens the display for a moment.
QSize available_screen_space(char* program);

// Makes Qt draw every window at exactly `scale` screen pixels per game pixel,
// whatever scaling the desktop asks for. Call before the application exists.
void use_scale(int scale);

}  // namespace zv::app
