#include "battle/mersenne_twister.h"

#include <cstddef>

#include "platform/wide_loops.h"

namespace zv {
namespace {

constexpr int kSize = MersenneTwister64::kSize;
constexpr int kShift = 156;
constexpr uint64_t kLower = (uint64_t{1} << 31) - 1;
constexpr uint64_t kTwist = 0xB5026F5AA96619E9u;

// The next word from the upper bits of one word and the lower bits of the next.
inline uint64_t twist(uint64_t upper, uint64_t lower, uint64_t far) {
    const uint64_t y = (upper & ~kLower) | (lower & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kTwist);
}

// Each word takes its place from its neighbour and from the word 156 on (or,
// for the second half, 156 back, already renewed): within each half no word
// needs one renewed in the same stretch, so the loops run many words at once.
ZV_WIDE_LOOP void renew_words(uint64_t* __restrict x) {
    for (int i = 0; i < kSize - kShift; ++i) x[i] = twist(x[i], x[i + 1], x[i + kShift]);
    for (int i = kSize - kShift; i < kSize - 1; ++i)
        x[i] = twist(x[i], x[i + 1], x[i + kShift - kSize]);
    x[kSize - 1] = twist(x[kSize - 1], x[0], x[kShift - 1]);
}

}  // namespace

void MersenneTwister64::seed(uint64_t s) {
    state_[0] = s;
    for (int i = 1; i < kSize; ++i) {
        const uint64_t prev = state_[static_cast<size_t>(i - 1)];
        state_[static_cast<size_t>(i)] =
            6364136223846793005u * (prev ^ (prev >> 62)) + static_cast<uint64_t>(i);
    }
    next_ = kSize;
}

void MersenneTwister64::renew() {
    renew_words(state_.data());
    next_ = 0;
}

}  // namespace zv
