// The game's platform on Qt: drawing stays in memory (RasterPlatform); showing
// a surface repaints its widget; sound, pointer, message box and clock come
// from the machine.
#pragma once

#include <QCursor>
#include <optional>

#include "platform/raster/raster_platform.h"
#include "qt/sound.h"

namespace zv::qt {

class Screens;

class QtPlatform : public RasterPlatform {
  public:
    // The windows that show the surfaces and carry the pointer.
    void attach(Screens& screens) { screens_ = &screens; }
    // Runs shortly after start when the game plays silently for want of a sound device.
    void when_silent(std::function<void()> f) { sound_.on_silent = std::move(f); }

    void show(Surface s) override;
    void play_sound(std::string_view literal) override;
    void load_pointer(std::string_view literal) override;
    void use_pointer(PointerKind kind) override;
    void message_box(std::string_view text) override;
    double seconds_since_midnight() override;

  private:
    Screens* screens_ = nullptr;
    Sound sound_;
    std::optional<QCursor> custom_;
};

}  // namespace zv::qt
