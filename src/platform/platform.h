// What the game asks of the machine it runs on: drawing on surfaces, sound,
// the pointer, message boxes and the time of day. The rules call nothing else.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/sheets.h"

namespace zv {

// The drawing surfaces of the battle screen.
enum class Surface : uint8_t { P, icona, magoz0, magoz1, magoz2, magoz3, magoz4, magoz5 };
inline constexpr int kSurfaceCount = 8;
inline Surface magoz(int k) {
    return static_cast<Surface>(static_cast<int>(Surface::magoz0) + k);
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(Rect, Rect) = default;
};
struct Point {
    int x = 0, y = 0;
    friend bool operator==(Point, Point) = default;
};

enum class PointerKind : uint8_t { Default, Custom };

// An entry of an event log: what happened, with a number or a text.
struct LogEvent {
    std::string_view name;
    std::variant<double, std::string_view> value;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Fills a surface with its background colour (black).
    virtual void clear(Surface s) = 0;
    // Opaque copy of `dst.w` x `dst.h` pixels from `src` at `from`.
    virtual void bit_blt(Surface s, Rect dst, SheetId src, Point from) = 0;
    // Colour-key copy: source pixels of exactly `key` are skipped; scales when
    // the rectangles differ in size.
    virtual void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) = 0;
    // Constant-alpha blend: result = source * a / 255 + destination * (1 - a / 255).
    virtual void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) = 0;
    // A one-pixel line from `a` towards `b` (the end pixel is not drawn).
    virtual void line(Surface s, Point a, Point b, Rgb colour) = 0;
    // A rectangle outlined in `colour` with corners `a` and `b` included, filled black.
    virtual void box(Surface s, Point a, Point b, Rgb colour) = 0;
    // Makes the finished picture of a surface visible.
    virtual void show(Surface s) = 0;

    // Starts a sound file named by its literal ("\Audio\pop.wav") without
    // waiting; a new sound stops the last. A missing file is no error.
    virtual void play_sound(std::string_view literal) = 0;
    // Loads a pointer file named by its literal as the battle screen's custom pointer.
    virtual void load_pointer(std::string_view literal) = 0;
    // Shows the default arrow or the custom pointer over the battle screen.
    virtual void use_pointer(PointerKind kind) = 0;
    // A modal box with one line and an OK button; returns when it is closed.
    virtual void message_box(std::string_view text) = 0;
    // Seconds elapsed since midnight, for seeding the random generator.
    virtual double seconds_since_midnight() = 0;
    // Notes an event for a platform that keeps an event log (a wizard out of
    // the battle, a refused input, the result); the others let it pass.
    virtual void log_event(const LogEvent&) {}
};

}  // namespace zv
