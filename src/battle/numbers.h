// Number rules shared by the whole game: 16-bit whole numbers, rounding and random draws.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include "battle/mersenne_twister.h"

namespace zv {

// Rounds to the nearest whole number, halves to the even neighbour.
double round_half_even(double v);

// The 16-bit value a fraction becomes: rounded half to even, saturating at the
// ends of the range instead of overflowing. NaN becomes 0.
int16_t to_whole16(double v);

// The same for a 32-bit whole number.
int32_t to_whole32(double v);

// The straight-line distance in cells, computed the same way everywhere so that a
// highlighted cell and a press on it always agree.
inline double straight_distance(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// A number as the screens show it: plain decimal text, whole numbers without a
// decimal point, fractions with up to 15 significant digits.
std::string decimal_text(double v);

// A 16-bit signed whole number. Every write rounds half to even and saturates.
class Whole16 {
  public:
    constexpr Whole16() = default;
    Whole16(double v) : v_(to_whole16(v)) {}  // NOLINT(google-explicit-constructor)
    operator int() const { return v_; }       // NOLINT(google-explicit-constructor)
    Whole16& operator+=(double d) { return *this = v_ + d; }
    Whole16& operator-=(double d) { return *this = v_ - d; }

  private:
    int16_t v_ = 0;
};

// The game's one random generator: uniform fractions in [0, 1).
class Rng {
  public:
    void seed(uint64_t s) { engine_.seed(s); }
    // 53 random bits make every double in [0, 1) reachable with equal spacing.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // A uniform whole number from 0 to n - 1.
    int roll(int n) { return static_cast<int>(next() * n); }
    // A uniform whole number from a to b: a + floor(r * (b - a + 1)).
    int between(int a, int b) { return a + roll(b - a + 1); }
    const MersenneTwister64& engine() const { return engine_; }

  private:
    MersenneTwister64 engine_{0};
};

}  // namespace zv
