// The 64-bit Mersenne Twister: from the same seed, the same numbers as
// std::mt19937_64, with its state renewed 312 numbers at a time in vector
// code. The smoke alone draws three thousand numbers on every tick.
#pragma once

#include <array>
#include <cstdint>

namespace zv {

class MersenneTwister64 {
  public:
    static constexpr int kSize = 312;  // words of state

    explicit MersenneTwister64(uint64_t s = 5489) { seed(s); }
    void seed(uint64_t s);

    uint64_t operator()() {
        if (next_ == kSize) renew();
        uint64_t y = state_[next_++];
        y ^= (y >> 29) & 0x5555555555555555u;
        y ^= (y << 17) & 0x71D67FFFEDA60000u;
        y ^= (y << 37) & 0xFFF7EEE000000000u;
        return y ^ (y >> 43);
    }

    // The generator's whole state: its words and how many of them are used.
    const std::array<uint64_t, kSize>& words() const { return state_; }
    int position() const { return next_; }

  private:
    void renew();

    std::array<uint64_t, kSize> state_{};
    int next_ = kSize;
};

}  // namespace zv
