// Platforms for battles that nobody watches: they show nothing, play no sound,
// close every message box at once and keep the pointer to themselves. The
// rules never read back what was drawn, so a battle runs the same on them.
#pragma once

#include "platform/platform.h"

namespace zv {

// Everything of `Base` but what reaches the player; drawing stays `Base`'s, so
// that a platform drawing in memory keeps its pictures.
template <class Base>
class Unwatched : public Base {
  public:
    using Base::Base;
    void show(Surface) override {}
    void play_sound(std::string_view) override {}
    void load_pointer(std::string_view) override {}
    void use_pointer(PointerKind) override {}
    void message_box(std::string_view) override {}
    double seconds_since_midnight() override { return 0; }
};

// Draws nothing either.
class QuietPlatform : public Unwatched<Platform> {
  public:
    void clear(Surface) override {}
    void bit_blt(Surface, Rect, SheetId, Point) override {}
    void transparent_blt(Surface, Rect, SheetId, Rect, Rgb) override {}
    void alpha_blend(Surface, Rect, SheetId, Rect, uint8_t) override {}
    void line(Surface, Point, Point, Rgb) override {}
    void box(Surface, Point, Point, Rgb) override {}
};

}  // namespace zv
