// Whole-number scaling of the game's windows: every game pixel becomes an
// N by N block of screen pixels, text is drawn at the screen's resolution, and
// presses come back in game pixels.
#pragma once

#include <QApplication>
#include <QSize>
#include <memory>
#include <optional>

namespace zv::app {

// The largest scale (1 to kMaxScale) at which the battle window fits in 90% of
// the available screen space; 1 when even that does not fit.
int fitting_scale(QSize available);

// Starts the application with every window drawn at exactly `scale` screen
// pixels per game pixel, whatever scaling the desktop asks for; without a
// scale, at the largest one whose battle window fits the primary screen.
// `argc` and `argv` are the application's and must outlive it.
std::unique_ptr<QApplication> start_application(std::optional<int> scale, int& argc, char** argv);

}  // namespace zv::app
