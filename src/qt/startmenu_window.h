// The start menu: the logo and three buttons. The game loads it hidden.
#pragma once

#include "qt/screen_window.h"

namespace zv::qt {

class StartmenuWindow : public ScreenWindow {
  public:
    explicit StartmenuWindow(Pump& pump);
};

}  // namespace zv::qt
