/*
 * Rounding, saturating conversion and decimal text for the whole game.
 */
#include "battle/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zv {

double round_half_even(double v) {
    const double r = std::round(v);
    // An exact half goes to the even neighbour. For example, 2.5 gives 2 · round(1.25) = 2, and
    // -3.5 gives 2 · round(-1.75) = -4.
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

namespace {

// A fraction rounded half to even and held within the range of T.
template <class T>
T saturated_whole(double v) {
    if (std::isnan(v)) return 0;
    const double r = round_half_even(v);
    // The limits are checked before the cast so that a value out of range does not overflow. For
    // example, 40000 becomes 32767 for 16 bits.
    if (r <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (r >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

}  // namespace

int16_t to_whole16(double v) {
    return saturated_whole<int16_t>(v);
}

int32_t to_whole32(double v) {
    return saturated_whole<int32_t>(v);
}

std::string decimal_text(double v) {
    char buf[32];
    // The v == 0 test turns -0 into 0, so it prints as "0" and not "-0".
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    else
        std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace zv
