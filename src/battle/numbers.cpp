#include "battle/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zv {

double round_half_even(double v) {
    const double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

int16_t to_whole16(double v) {
    if (std::isnan(v)) return 0;
    const double r = round_half_even(v);
    if (r <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (r >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

int32_t to_whole32(double v) {
    if (std::isnan(v)) return 0;
    const double r = round_half_even(v);
    if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

std::string decimal_text(double v) {
    char buf[32];
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    else
        std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

double Rng::next() {
    // 53 random bits make every double in [0, 1) reachable with equal spacing.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace zv
