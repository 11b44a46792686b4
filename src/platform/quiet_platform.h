// A platform for battles that nobody watches: it draws nothing, plays no
// sound, closes every message box at once and keeps the pointer to itself.
// The rules never read back what was drawn, so a battle runs the same on it.
#pragma once

#include "platform/platform.h"

namespace zv {

class QuietPlatform : public Platform {
  public:
    void clear(Surface) override {}
    void bit_blt(Surface, Rect, SheetId, Point) override {}
    void transparent_blt(Surface, Rect, SheetId, Rect, Rgb) override {}
    void alpha_blend(Surface, Rect, SheetId, Rect, uint8_t) override {}
    void line(Surface, Point, Point, Rgb) override {}
    void box(Surface, Point, Point, Rgb) override {}
    void show(Surface) override {}
    void play_sound(std::string_view) override {}
    void load_pointer(std::string_view) override {}
    void use_pointer(PointerKind) override {}
    void message_box(std::string_view) override {}
    double seconds_since_midnight() override { return 0; }
};

}  // namespace zv
