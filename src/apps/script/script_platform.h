// The platform of the headless runner: draws in memory like the game, and
// records sounds, message boxes and pointer changes in an event log instead of
// playing or showing them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dump/json.h"
#include "platform/raster/raster_platform.h"

namespace zv::script {

class ScriptPlatform : public RasterPlatform {
  public:
    // `clock` gives the virtual time at which an event happens.
    explicit ScriptPlatform(std::function<int64_t()> clock) : clock_(std::move(clock)) {}

    void show(Surface) override {}
    void play_sound(std::string_view literal) override;
    void load_pointer(std::string_view literal) override { pointer_file_ = literal; }
    void use_pointer(PointerKind kind) override;
    // The box is closed at once, as if its OK button were pressed.
    void message_box(std::string_view text) override;
    double seconds_since_midnight() override;
    // Gives a message box's text in the language the runner shows (the
    // game's own Italian text when none is given).
    void set_language(std::function<std::string(std::string_view)> words) {
        words_ = std::move(words);
    }
    // An input that the computer opponent issued, as the runner command that does the same.
    void note_input(std::string_view command);
    void log_event(const LogEvent& e) override;

    // The events since the last call, oldest first; forgets them.
    Json take_events();

  private:
    Json event();

    std::function<int64_t()> clock_;
    Json::Array events_;
    std::string pointer_file_;
    std::function<std::string(std::string_view)> words_;
};

}  // namespace zv::script
