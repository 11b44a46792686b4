// Checks made while the game starts, so that a machine that cannot show it is
// told so in one sentence and the game ends with status 1, instead of Qt's
// abort or a flood of failed paints.
#pragma once

namespace zv::qt {

// Qt ends the program with abort() when no display can be reached. Between
// these two calls, around the construction of the application, that failure
// prints Qt's own notes and message, then says so in one sentence and ends
// the program with status 1; Qt's other notes of that moment are passed on
// once the watch ends.
void begin_display_watch();
void end_display_watch();

// Whether the screen's colour depth can show the game (16 bits or more); when
// it cannot, says so once on standard error.
bool colour_depth_supported();

}  // namespace zv::qt
