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
#include <utility>
#include <variant>

#include "commands/command.h"

namespace zv {

// The pointer the battle shows: whether it is one of the game's own, and its
// file. A hover whose cell stayed the same but that changed it counts.
std::pair<bool, std::string> shown_pointer(const Program& p);

// Writes every command that runs, each line flushed as it goes. A hover goes
// in when the cell under the mouse changed or the pointer did; the others always.
class Recorder {
  public:
    Recorder(const Program& program, std::ostream& out, uint64_t seed);

    // Once the clock stands at the command's time, before it runs.
    void before(const Command& c);
    // Once it has run.
    void after(const Command& c);
    // Every line so far reached the stream.
    bool good() const { return out_.good(); }

  private:
    void advance_to(int64_t t);

    const Program& program_;
    std::ostream& out_;
    int64_t written_time_ = 0;
    std::optional<std::pair<int, int>> hover_cell_;
    std::pair<bool, std::string> pointer_before_;
};

// A recording as read, every line checked; its commands are read again as
// they are played, so that it takes no more memory than its text.
struct Recording {
    uint64_t seed = 0;
    std::string lines;  // the lines after the seed, each ending with '\n'
    int64_t end = 0;    // the time of the last `advance`
};

// Reads a recording within bounds, or says which line is not one
// (`error: LINE: REASON`).
std::variant<Recording, std::string> read_recording(std::istream& in);
// The same for a file, with the file's name before the error.
std::variant<Recording, std::string> read_recording_file(const std::string& path);

// A recording's commands, handed out in order as they fall due.
class Replay {
  public:
    explicit Replay(Recording recording);

    uint64_t seed() const { return recording_.seed; }
    // When the next command falls due; nothing once all have run.
    std::optional<int64_t> next_due() const;
    // The next command; only while there is one.
    Command take();
    // The recording has played to its end.
    bool finished(int64_t now) const { return !next_ && now >= recording_.end; }

  private:
    void read_next();

    Recording recording_;
    size_t at_ = 0;  // where the unread lines start
    int64_t time_ = 0;
    std::optional<Command> next_;
};

}  // namespace zv
