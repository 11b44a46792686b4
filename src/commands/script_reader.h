// The one reader of the script language, for the runner's scripts and for the
// recordings that the game plays back: it splits a line into its command word
// and arguments, reads the words every script shares (`seed`, `advance`), and
// reads a stream one line at a time within bounds, so that a file received
// from someone else cannot take the memory of the program reading it.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The longest line a script may hold, and the largest recording read whole.
inline constexpr size_t kLongestLine = 4096;
inline constexpr uint64_t kLargestRecording = uint64_t{64} << 20;
// One `advance` moves the clock by at most one day.
inline constexpr int64_t kLongestAdvance = 86'400'000;

// A line of a script: its command word and the arguments after it, trimmed;
// `type` keeps the spaces that end its text. Blank lines and comments have no word.
struct ScriptLine {
    std::string_view word;
    std::string_view args;
};
ScriptLine split_script_line(std::string_view line);

// `seed N`: any whole number from -2^63 to 2^64 - 1; a negative one stands for
// the seed 2^64 + N, which is how the game writes it back.
std::optional<uint64_t> parse_seed(std::string_view args);
// `advance MS`: a whole number of ms from 0 to one day.
std::optional<int64_t> parse_advance(std::string_view args);

// The words a recording received from someone else may hold.
bool is_recording_word(std::string_view word);

// Reads a stream line by line, refusing a line longer than `kLongestLine` and,
// when given a limit, more bytes than that in all.
class LineReader {
  public:
    explicit LineReader(std::istream& in, std::optional<uint64_t> most_bytes = std::nullopt)
        : in_(in), most_bytes_(most_bytes) {}

    // The next line without its end; nothing at the end of the stream or at a
    // line out of bounds (then `error()` says why).
    std::optional<std::string> next();
    // The number of the line last read, from 1.
    long number() const { return number_; }
    const std::string& error() const { return error_; }

  private:
    std::istream& in_;
    std::optional<uint64_t> most_bytes_;
    uint64_t bytes_ = 0;
    long number_ = 0;
    std::string error_;
};

// A text for an error line: control bytes are written as \xHH, and a long
// text is cut to its first `longest` bytes.
std::string shown(std::string_view text, size_t longest = 80);

}  // namespace zv
