// Battles written in the runner's script language, so that `zorvalis-script`
// plays them again: `seed N`, then every input in order with `advance MS`
// lines for the time between them. Ends with the `advance` to the moment the
// window was closed, without the `close` itself.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "session/dispatcher.h"

namespace zv {

// Writes every command that the dispatcher runs. A hover goes in when the
// cell under the mouse changed or the pointer did; the others always.
class Recorder {
  public:
    Recorder(Dispatcher& dispatcher, std::ostream& out, uint64_t seed);

  private:
    void before(const Command& c);
    void after(const Command& c);
    void advance_to(int64_t t);

    Dispatcher& dispatcher_;
    std::ostream& out_;
    int64_t written_time_ = 0;
    std::optional<std::pair<int, int>> hover_cell_;
    std::pair<bool, std::string> pointer_before_;
};

struct Recording {
    uint64_t seed = 0;
    std::vector<Command> commands;  // with their times
    int64_t end = 0;                // the time of the last `advance`
};

// Reads a recording, or says which line is not one (`error: LINE: REASON`).
std::variant<Recording, std::string> read_recording(std::istream& in);

// Plays a recording's commands at their times through a dispatcher.
class Replay {
  public:
    Replay(Dispatcher& dispatcher, Recording recording)
        : dispatcher_(dispatcher), recording_(std::move(recording)) {}

    // When the next command falls due; nothing once all have run.
    std::optional<int64_t> next_due() const;
    // Runs every command due by `now`.
    void run_due(int64_t now);
    // The recording has played to its end.
    bool finished(int64_t now) const { return !next_due() && now >= recording_.end; }

  private:
    Dispatcher& dispatcher_;
    Recording recording_;
    size_t next_ = 0;
};

}  // namespace zv
