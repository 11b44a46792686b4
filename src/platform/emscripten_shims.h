// What the standard library of Debian's emscripten (libc++ of LLVM 14) lacks
// and the core uses: std::bit_cast, and std::from_chars and std::to_chars for
// a double in the plain (general, shortest round-trip) form. The browser build
// includes this before every source; the native build never sees it.
#pragma once

#ifdef __EMSCRIPTEN__

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// Reads a double as from_chars does: no leading space or plus sign, and a "0x"
// prefix is not read (the number ends at its 0).
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    string text(first, last);
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits || isspace(static_cast<unsigned char>(text[digits])) ||
        text[digits] == '+')
        return {first, errc::invalid_argument};
    if (text.size() > digits + 1 && text[digits] == '0' &&
        (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
        text.resize(digits + 1);
    char* end = nullptr;
    errno = 0;
    const double read = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = read;
    return {ptr, errc{}};
}

// Writes a double in the fewest significant digits that read back to it, in
// fixed or scientific notation, whichever is shorter (fixed on a tie); an
// integer in fixed notation is written with all its digits.
inline to_chars_result to_chars(char* first, char* last, double value) {
    char sci[40];
    if (!isfinite(value)) {
        snprintf(sci, sizeof sci, "%s%s", signbit(value) ? "-" : "", isnan(value) ? "nan" : "inf");
    } else {
        for (int precision = 0; precision < 17; ++precision) {
            snprintf(sci, sizeof sci, "%.*e", precision, value);
            if (strtod(sci, nullptr) == value) break;
        }
    }
    string out = sci;
    if (isfinite(value)) {
        // sci holds [-]D[.DDD]e(+|-)XX: its digits and its exponent.
        const bool negative = sci[0] == '-';
        const char* e = strchr(sci, 'e');
        string digits;
        for (const char* p = sci + (negative ? 1 : 0); p < e; ++p)
            if (*p != '.') digits += *p;
        const int exponent = atoi(e + 1);
        const int count = static_cast<int>(digits.size());
        string fixed;
        if (exponent >= count - 1) {
            char whole[400];
            snprintf(whole, sizeof whole, "%.0f", fabs(value));
            fixed = whole;
        } else if (exponent >= 0) {
            fixed = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                    digits.substr(static_cast<size_t>(exponent) + 1);
        } else {
            fixed = "0." + string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        if (negative) fixed.insert(0, "-");
        if (fixed.size() <= out.size()) out = fixed;
    }
    if (static_cast<size_t>(last - first) < out.size()) return {last, errc::value_too_large};
    memcpy(first, out.data(), out.size());
    return {first + out.size(), errc{}};
}

}  // namespace std

#endif
