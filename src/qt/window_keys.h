// The battle window's keys. The game's own keys are inputs of the battle; two
// more belong to the window and change nothing in it: F1 opens the help and
// F11 switches full screen on and off.
#pragma once

#include <QWidget>

#include "qt/full_screen.h"
#include "qt/help_window.h"

namespace zv::qt {

class WindowKeys {
  public:
    WindowKeys(QWidget* livello, FullScreen& full_screen);

    HelpWindow& help() { return help_; }

  private:
    HelpWindow help_;
};

}  // namespace zv::qt
