/*
 * Parses dotted paths of names. Each name may be followed by a parenthesised, comma-separated list
 * of non-negative integers. A stray character, an empty name or an empty index list makes the
 * whole parse fail, and a successful parse holds at least one segment.
 */
#include "dump/state_path.h"

#include <cctype>
#include <charconv>

namespace zv {
namespace {

bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

std::optional<Path> parse_path(std::string_view text) {
    Path path;
    size_t i = 0;
    while (true) {
        Segment seg;
        const size_t start = i;
        while (i < text.size() && is_name_char(text[i])) ++i;
        // An empty name fails, so a leading, trailing or doubled dot is refused.
        if (i == start) return std::nullopt;
        seg.name = text.substr(start, i - start);
        if (i < text.size() && text[i] == '(') {
            ++i;
            while (true) {
                long v = 0;
                const auto [ptr, ec] =
                    std::from_chars(text.data() + i, text.data() + text.size(), v);
                // from_chars accepts a leading minus, so that case is refused here: maghi(-1)
                // fails, and so do maghi() and maghi(1,). If i has reached the end, from_chars
                // fails first, so text[i] is never read past the end.
                if (ec != std::errc() || ptr == text.data() + i || text[i] == '-')
                    return std::nullopt;
                i = ptr - text.data();
                seg.index.push_back(v);
                if (i < text.size() && text[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < text.size() && text[i] == ')') {
                    ++i;
                    break;
                }
                return std::nullopt;
            }
        }
        path.push_back(std::move(seg));
        if (i == text.size()) return path;
        if (text[i] != '.') return std::nullopt;
        ++i;
    }
}

}  // namespace zv
