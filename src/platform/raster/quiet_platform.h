// A platform for battles that nobody watches: it draws in memory, plays no
// sound, closes every message box at once and keeps the pointer to itself.
#pragma once

#include "platform/raster/raster_platform.h"

namespace zv {

class QuietPlatform : public RasterPlatform {
  public:
    void show(Surface) override {}
    void play_sound(std::string_view) override {}
    void load_pointer(std::string_view) override {}
    void use_pointer(PointerKind) override {}
    void message_box(std::string_view) override {}
    double seconds_since_midnight() override { return 0; }
};

}  // namespace zv
