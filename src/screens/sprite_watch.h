// The platform as the battle sees it, passing every call through and noticing
// the first time a sprite is taken from a sheet: that first use is what loads
// the window that holds the sprites.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace zv {

class SpriteWatch : public Platform {
  public:
    // `first_use` runs once, just before the first sprite is taken.
    SpriteWatch(Platform& inner, std::function<void()> first_use)
        : inner_(inner), first_use_(std::move(first_use)) {}

    void clear(Surface s) override { inner_.clear(s); }
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override {
        take();
        inner_.bit_blt(s, dst, src, from);
    }
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override {
        take();
        inner_.transparent_blt(s, dst, src, from, key);
    }
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override {
        take();
        inner_.alpha_blend(s, dst, src, from, alpha);
    }
    void line(Surface s, Point a, Point b, Rgb colour) override { inner_.line(s, a, b, colour); }
    void box(Surface s, Point a, Point b, Rgb colour) override { inner_.box(s, a, b, colour); }
    void show(Surface s) override { inner_.show(s); }
    void play_sound(std::string_view literal) override { inner_.play_sound(literal); }
    void load_pointer(std::string_view literal) override { inner_.load_pointer(literal); }
    void use_pointer(PointerKind kind) override { inner_.use_pointer(kind); }
    void message_box(std::string_view text) override { inner_.message_box(text); }
    double seconds_since_midnight() override { return inner_.seconds_since_midnight(); }
    void log_event(const LogEvent& e) override { inner_.log_event(e); }

  private:
    void take() {
        if (!taken_) {
            taken_ = true;
            first_use_();
        }
    }

    Platform& inner_;
    std::function<void()> first_use_;
    bool taken_ = false;
};

}  // namespace zv
