// The platform as the battle sees it, passing every call through and noticing
// the first time a sprite is taken from a sheet: that first use is what loads
// the window that holds the sprites. While a rehearsal holds it, nothing
// passes: it only notes whether anything would have reached the player.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace zv {

class SpriteWatch : public Platform {
  public:
    // `first_use` runs once, just before the first sprite is taken.
    SpriteWatch(Platform& inner, std::function<void()> first_use)
        : inner_(inner), first_use_(std::move(first_use)) {}

    // Holds the platform quiet for as long as it lives.
    class Rehearsal {
      public:
        explicit Rehearsal(SpriteWatch& watch) : watch_(watch) {
            watch_.rehearsing_ = true;
            watch_.noticed_ = false;
        }
        ~Rehearsal() { watch_.rehearsing_ = false; }
        Rehearsal(const Rehearsal&) = delete;
        Rehearsal& operator=(const Rehearsal&) = delete;

        // A sound, a pointer, a message or a picture would have reached the player.
        bool noticed() const { return watch_.noticed_; }

      private:
        SpriteWatch& watch_;
    };

    void clear(Surface s) override {
        if (pass()) inner_.clear(s);
    }
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override {
        if (take()) inner_.bit_blt(s, dst, src, from);
    }
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override {
        if (take()) inner_.transparent_blt(s, dst, src, from, key);
    }
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override {
        if (take()) inner_.alpha_blend(s, dst, src, from, alpha);
    }
    void line(Surface s, Point a, Point b, Rgb colour) override {
        if (pass()) inner_.line(s, a, b, colour);
    }
    void box(Surface s, Point a, Point b, Rgb colour) override {
        if (pass()) inner_.box(s, a, b, colour);
    }
    void show(Surface s) override {
        if (pass()) inner_.show(s);
    }
    void play_sound(std::string_view literal) override {
        if (pass()) inner_.play_sound(literal);
    }
    void load_pointer(std::string_view literal) override {
        if (pass()) inner_.load_pointer(literal);
    }
    void use_pointer(PointerKind kind) override {
        if (pass()) inner_.use_pointer(kind);
    }
    void message_box(std::string_view text) override {
        if (pass()) inner_.message_box(text);
    }
    double seconds_since_midnight() override { return inner_.seconds_since_midnight(); }
    void log_event(const LogEvent& e) override { inner_.log_event(e); }

  private:
    // Whether the call goes through; in a rehearsal it is only noted.
    bool pass() {
        noticed_ = noticed_ || rehearsing_;
        return !rehearsing_;
    }
    bool take() {
        if (!pass()) return false;
        if (!taken_) {
            taken_ = true;
            first_use_();
        }
        return true;
    }

    Platform& inner_;
    std::function<void()> first_use_;
    bool taken_ = false;
    bool rehearsing_ = false;
    bool noticed_ = false;
};

}  // namespace zv
