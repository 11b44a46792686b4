/*
 * Checks the numeric helpers the battle code uses. to_whole16 and round_half_even must agree on
 * rounding halves to even. Whole16 clamps to the 16-bit signed range, and NaN becomes 0.
 * decimal_text prints plain decimals. Rng draws stay in range and repeat for a repeated seed.
 * MersenneTwister64 must match std::mt19937_64 draw for draw.
 */
#include "battle/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zv {
namespace {

TEST(Numbers, FractionsBecomeWholeHalvesToEven) {
    struct Case {
        double in;
        int out;
    };
    // Ties go to the even neighbour: 28.5→28, 29.5→30, −2.5→−2. Values just off the tie, such as
    // 2.4999 and 2.5001, round normally.
    for (auto [in, out] : {Case{28.5, 28},
                           {29.5, 30},
                           {0.5, 0},
                           {1.5, 2},
                           {-0.5, 0},
                           {-1.5, -2},
                           {-2.5, -2},
                           {2.4999, 2},
                           {2.5001, 3},
                           {-3.7, -4},
                           {7.0, 7}}) {
        EXPECT_EQ(to_whole16(in), out) << in;
        EXPECT_EQ(round_half_even(in), out) << in;
    }
}

TEST(Numbers, WholeFieldsSaturateInsteadOfOverflowing) {
    Whole16 hp = 32000;
    // Subtracting −1000 from 32000 gives 33000, which clamps to 32767. Adding 1 at the top stays
    // there.
    hp -= -1000;  // a heal of 1000 past the top
    EXPECT_EQ(hp, 32767);
    hp += 1;
    EXPECT_EQ(hp, 32767);
    Whole16 mp = -32760;
    for (int i = 0; i < 5; ++i) mp -= 10;  // the shield's cost, again and again
    // −32760 minus 5 × 10 would be −32810, so the value clamps to −32768.
    EXPECT_EQ(mp, -32768);
    EXPECT_EQ(Whole16(1e300), 32767);
    EXPECT_EQ(Whole16(-1e300), -32768);
    EXPECT_EQ(Whole16(std::nan("")), 0);
}

TEST(Numbers, DecimalTextIsPlain) {
    EXPECT_EQ(decimal_text(100), "100");
    EXPECT_EQ(decimal_text(-3), "-3");
    EXPECT_EQ(decimal_text(-0.0), "0");
    EXPECT_EQ(decimal_text(2.5), "2.5");
    // Shows the precision of the printed text: 15 significant digits, with no exponent or trailing
    // zeros.
    EXPECT_EQ(decimal_text(4 - std::sqrt(2.0)), "2.58578643762691");
}

TEST(Numbers, RandomDrawsStayInRangeAndCoverIt) {
    Rng rng;
    rng.seed(42);
    int seen_low = 0, seen_high = 0;
    for (int i = 0; i < 20000; ++i) {
        const double r = rng.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int v = rng.between(5, 9);
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 9);
        seen_low += v == 5;
        seen_high += v == 9;
        const int k = rng.roll(4);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
    }
    // Each of the five values 5–9 should appear about 4000 times in 20000 draws, so more than 3000
    // shows both ends are reachable.
    EXPECT_GT(seen_low, 3000);
    EXPECT_GT(seen_high, 3000);
}

TEST(Numbers, SameSeedSameDraws) {
    Rng a, b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    b.seed(8);
    EXPECT_NE(a.next(), b.next());
}

// Seeds, recorded battles and the scenarios' facts all rest on the standard
// 64-bit Mersenne Twister's sequence, which the game's own renews in vector code.
TEST(Numbers, TheGeneratorGivesTheStandardSequence) {
    for (const uint64_t seed : {uint64_t{0}, uint64_t{7}, uint64_t{5489}, ~uint64_t{0}}) {
        std::mt19937_64 want(seed);
        MersenneTwister64 got(seed);
        // Runs past five full state refills plus a few extra draws, then reseeds both generators.
        // This checks the refill code and reseeding, not just the first block of output.
        for (int i = 0; i < 5 * MersenneTwister64::kSize + 3; ++i)
            ASSERT_EQ(got(), want()) << "seed " << seed << " draw " << i;
        got.seed(seed ^ 0x9E3779B97F4A7C15u);
        want.seed(seed ^ 0x9E3779B97F4A7C15u);
        for (int i = 0; i < 2 * MersenneTwister64::kSize; ++i) ASSERT_EQ(got(), want());
    }
}

}  // namespace
}  // namespace zv
