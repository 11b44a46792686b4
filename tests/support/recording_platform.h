// A platform for rules tests: draws in memory like the real one and keeps every
// call in order, so a test can state what a frame drew or what a click played.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/raster/raster_platform.h"

namespace zv::test {

struct Call {
    std::string op;  // "clear", "bit_blt", "transparent_blt", "alpha_blend", "line", "box", "show"
    Surface surface = Surface::P;
    Rect dst;
    SheetId sheet = SheetId::P0;
    Rect from;
    int value = 0;  // the alpha of a blend
    Rgb colour;     // the key of a keyed copy, the colour of a line or box
};

class RecordingPlatform : public RasterPlatform {
  public:
    std::vector<Call> calls;
    std::vector<std::string> sounds;
    std::vector<std::string> messages;
    std::vector<std::string> pointers;  // "custom:FILE" on load, "default" / "custom" on switch
    double time_of_day = 0;

    void clear(Surface s) override {
        record("clear", s);
        RasterPlatform::clear(s);
    }
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override {
        record("bit_blt", s, dst, src, {from.x, from.y, dst.w, dst.h});
        RasterPlatform::bit_blt(s, dst, src, from);
    }
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override {
        record("transparent_blt", s, dst, src, from, 0, key);
        RasterPlatform::transparent_blt(s, dst, src, from, key);
    }
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override {
        record("alpha_blend", s, dst, src, from, alpha);
        RasterPlatform::alpha_blend(s, dst, src, from, alpha);
    }
    void line(Surface s, Point a, Point b, Rgb colour) override {
        record("line", s, {a.x, a.y, b.x, b.y}, SheetId::P0, {}, 0, colour);
        RasterPlatform::line(s, a, b, colour);
    }
    void box(Surface s, Point a, Point b, Rgb colour) override {
        record("box", s, {a.x, a.y, b.x, b.y}, SheetId::P0, {}, 0, colour);
        RasterPlatform::box(s, a, b, colour);
    }
    void show(Surface s) override { record("show", s); }
    void play_sound(std::string_view literal) override { sounds.emplace_back(literal); }
    void load_pointer(std::string_view literal) override {
        pointers.push_back("custom:" + std::string(literal));
    }
    void use_pointer(PointerKind kind) override {
        pointers.emplace_back(kind == PointerKind::Custom ? "custom" : "default");
    }
    void message_box(std::string_view text) override { messages.emplace_back(text); }
    double seconds_since_midnight() override { return time_of_day; }

  private:
    void record(std::string op, Surface s, Rect dst = {}, SheetId sheet = SheetId::P0,
                Rect from = {}, int value = 0, Rgb colour = {}) {
        calls.push_back({std::move(op), s, dst, sheet, from, value, colour});
    }
};

}  // namespace zv::test
