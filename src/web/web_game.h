// The battle as the page plays it: a session on the page's platform, always
// recorded, with a recording played back or the computer commanding a team
// when the address asks for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "session/session.h"
#include "web/web_platform.h"

namespace zv::web {

struct WebOptions {
    std::optional<uint64_t> seed;  // without it, the time of day's
    std::optional<int> computer;   // the team the computer commands (always by the match rules)
    bool match = false;            // plays by the match rules
    std::string replay;            // the text of a recording to play back, if any
};

class WebGame {
  public:
    // Starts the battle; a recording to play back gives the seed. On a
    // recording that cannot be read, the line that says why, and nothing starts.
    std::optional<std::string> start(const WebOptions& options);
    bool started() const { return session_ != nullptr; }

    // Moves the battle clock to `t` ms, running the timers, the replayed
    // commands and the computer's on the way, each at its time.
    void run_until(int64_t t);
    int64_t now() const { return session_->now(); }
    // When what the player sees or hears can next change, at most `horizon` ms ahead.
    std::optional<int64_t> next_change(int64_t horizon) { return session_->next_change(horizon); }

    // A player's input at the battle clock's present time; refused (false)
    // while a replay or the computer's turn is playing, or once the program
    // has ended.
    bool input(Command c) { return session_->submit(std::move(c), now()); }

    Program& program() { return session_->program(); }
    // The whole state as the runner's `dump` prints it.
    std::string dump();
    // The battle so far as a recording that `zorvalis-script` replays to the
    // state at this moment.
    std::string recording() const;

    WebPlatform platform;

  private:
    std::ostringstream recorded_;
    std::unique_ptr<Session> session_;
};

}  // namespace zv::web
