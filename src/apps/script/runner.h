// The scenario runner: reads commands one line at a time and runs them on a
// whole session, off screen, on a virtual clock.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "apps/script/script_platform.h"
#include "session/session.h"

namespace zv::script {

class Runner {
  public:
    // Writes a picture of the battle screen to a file; returns why it failed, if it did.
    using Screenshot = std::function<std::optional<std::string>(const std::string& file)>;

    Runner(Session& session, ScriptPlatform& platform, std::ostream& out, Screenshot screenshot);

    // Runs one line of a script. Blank lines and comments do nothing. A malformed
    // line returns the reason and changes nothing. A line of a recording
    // received from someone else (`received`) may hold only the words of a recording.
    std::optional<std::string> run_line(std::string_view line, bool received = false);

    // Starts the program if no command has started it yet.
    void ensure_started();
    // Every window is closed: the program has ended.
    bool ended() const { return session_.started() && session_.ended(); }

  private:
    std::optional<std::string> run(std::string_view command, std::string_view args);
    std::optional<std::string> input(std::string_view command, std::string_view args);
    std::optional<std::string> computer(std::string_view args);
    std::optional<std::string> advance(std::string_view args);
    std::optional<std::string> set(std::string_view args);
    std::optional<std::string> dump(std::string_view args);

    Session& session_;
    ScriptPlatform& platform_;
    std::ostream& out_;
    Screenshot screenshot_;
};

}  // namespace zv::script
