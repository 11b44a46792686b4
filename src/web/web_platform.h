// The page's platform: draws in memory like the game, and keeps what the page
// has to do besides (a sound to play, the pointer to show, a message box) as
// events that the page's script takes after each call into the game.
#pragma once

#include <cstdint>
#include <string>

#include "dump/json.h"
#include "platform/raster/raster_platform.h"

namespace zv::web {

class WebPlatform : public RasterPlatform {
  public:
    void show(Surface s) override { shown_ |= 1u << static_cast<unsigned>(s); }
    void play_sound(std::string_view literal) override;
    void load_pointer(std::string_view literal) override { pointer_file_ = literal; }
    void use_pointer(PointerKind kind) override;
    // The page shows the box and holds the battle clock until it is answered;
    // the game goes on as it would once OK is pressed.
    void message_box(std::string_view text) override;
    double seconds_since_midnight() override;

    // The events since the last call, oldest first, as a JSON array; forgets them.
    std::string take_events();
    // The surfaces shown since the last call, one bit each; forgets them.
    uint32_t take_shown();

  private:
    Json::Array events_;
    std::string pointer_file_;
    uint32_t shown_ = 0;
};

}  // namespace zv::web
