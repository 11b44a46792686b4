/*
 * Small text helpers shared by the script reader and the command parser. They trim and split words
 * by C whitespace, parse and print numbers through from_chars and to_chars, and check UTF-8
 * sequences.
 */
#include "commands/script_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zv {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::pair<std::string_view, std::string_view> first_word(std::string_view s) {
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
    return {s.substr(0, end), trim(s.substr(end))};
}

std::optional<double> parse_number(std::string_view s) {
    double d = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // from_chars also accepts `inf` and `nan`, which isfinite refuses; it takes no leading `+` or
    // space, so those fail too.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::string number_text(double d) {
    char buf[32];
    // to_chars with no format gives the shortest text that reads back to the same double.
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

size_t utf8_sequence(std::string_view s) {
    if (s.empty()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // C0, C1, F5 and above, and lone continuation bytes start no sequence.
        return 0;
    }
    // A truncated sequence or a second byte out of range gives 0: E0 A0 80 is 3, E0 80 80 is 0.
    if (s.size() < n || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return n;
}

std::optional<int64_t> parse_whole(std::string_view s, bool allow_sign) {
    if (allow_sign && !s.empty() && s.front() == '-') {
        auto v = parse_whole(s.substr(1), false);
        // The inner call refuses a second sign, so `-12` gives -12 and `--1` gives nothing.
        return v ? std::optional<int64_t>(-*v) : std::nullopt;
    }
    int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || s.front() == '-' || ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

}  // namespace zv
