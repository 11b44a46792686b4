/*
 * Splits script lines into a word and its arguments, and reads seeds and advances. LineReader
 * pulls lines off a stream byte by byte through its buffer, with a per-line cap and an optional
 * total cap that holds across calls, and says why it stopped through error(). shown prepares any
 * text for an error message.
 */
#include "commands/script_reader.h"

#include <cctype>
#include <charconv>

#include "commands/script_text.h"

namespace zv {
namespace {

std::string_view trim_front(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

}  // namespace

ScriptLine split_script_line(std::string_view line) {
    const std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') return {};
    const auto [word, args] = first_word(text);
    // The text that `type` writes keeps its trailing spaces.
    if (word == "type") return {word, trim_front(trim_front(line).substr(word.size()))};
    return {word, args};
}

bool is_recording_word(std::string_view word) {
    static constexpr std::string_view kWords[] = {"seed", "advance", "press", "hover", "click",
                                                  "type", "key",     "match", "close"};
    for (const std::string_view w : kWords)
        if (w == word) return true;
    return false;
}

std::optional<uint64_t> parse_seed(std::string_view args) {
    const bool negative = !args.empty() && args.front() == '-';
    const std::string_view digits = negative ? args.substr(1) : args;
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // A second `-` or any `+` is refused.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || ec != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    if (!negative) return magnitude;
    if (magnitude > uint64_t{1} << 63) return std::nullopt;
    // Unsigned wraparound gives 2^64 - magnitude: `-1` becomes 2^64 - 1, and
    // `-9223372036854775808` becomes 2^63.
    return 0 - magnitude;
}

std::optional<int64_t> parse_advance(std::string_view args) {
    const auto ms = parse_whole(args, false);
    if (!ms || *ms > kLongestAdvance) return std::nullopt;
    return ms;
}

std::optional<std::string> LineReader::next() {
    std::string line;
    ++number_;
    for (;;) {
        const int c = in_.rdbuf() ? in_.rdbuf()->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            // A last line with no newline is still returned; only an empty remainder ends the
            // stream.
            if (line.empty()) return std::nullopt;
            break;
        }
        // The count runs across calls and includes newlines, so the limit applies to the whole
        // stream.
        if (most_bytes_ && ++bytes_ > *most_bytes_) {
            error_ = "the file is larger than " + std::to_string(*most_bytes_ >> 20) + " MiB";
            return std::nullopt;
        }
        if (c == '\n') break;
        // Checked before appending, so 4096 bytes pass and the 4097th fails; a `\r` before the
        // newline counts and stays in the line.
        if (line.size() == kLongestLine) {
            error_ = "the line is longer than " + std::to_string(kLongestLine) + " bytes";
            return std::nullopt;
        }
        line += static_cast<char>(c);
    }
    return line;
}

std::string shown(std::string_view text, size_t longest) {
    std::string out;
    const bool cut = text.size() > longest;
    if (cut) text = text.substr(0, longest);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass as they are; a tab, 0x09, becomes `\x09`.
        if (c >= 0x20 && c != 0x7F) {
            out += ch;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace zv
