// Scaling of the game's windows. At a whole scale N every game pixel becomes an
// N by N block of screen pixels; at a scale between two whole ones each game
// pixel is drawn as a block of the next whole scale and then reduced smoothly,
// so that an edge is blended over at most one screen pixel. Text is drawn at the
// screen's resolution, and presses come back in game pixels.
#pragma once

#include <QApplication>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "qt/full_screen.h"

namespace zv::app {

// The scales a window may take: quarters up to 2, halves up to 4, then whole ones.
inline constexpr std::array<double, 13> kScales{1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 5, 6, 7, 8};

// The scale a text names ("1.5", "2", "2.50"), if it is one of the steps.
std::optional<double> scale_step(const QString& text);

// Whether the battle window at `scale` fits in 90% of the available screen space.
bool fits_in(double scale, QSize available);

// The largest step at which the battle window fits in 90% of the available
// screen space; 1 when even that does not fit.
double fitting_scale(QSize available);

// The scale at which the battle window fills the height of a screen.
double full_screen_scale(QSize screen);

// Starts the application with every window drawn at exactly `scale` screen
// pixels per game pixel, whatever scaling the desktop asks for; without a
// scale, at the largest step whose battle window fits the primary screen, or
// with `full_screen`, at the one that fills the screen's height. A scale whose
// battle window does not fit the screen is refused: then the result is empty
// and `refusal` says why in one line. `scales` tells the scales chosen, in and
// out of full screen. `argc` and `argv` are the application's and must outlive it.
std::unique_ptr<QApplication> start_application(std::optional<double> scale, bool full_screen,
                                                int& argc, char** argv, QString& refusal,
                                                qt::WindowScales& scales);

}  // namespace zv::app
