#include "platform/qt/changed_bands.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace zv::qt {
namespace {

// One-to-one on 64-bit values: an odd multiplier, then the high half folded in.
uint64_t mix(uint64_t x) {
    x *= 0x9E3779B97F4A7C15u;
    return x ^ (x >> 32);
}

// The digest of `count` pixels, two to a 64-bit word, on four independent
// lanes. Each step is one-to-one in the lane's state and in its word, and the
// lanes join one-to-one, so a difference in a single word always shows.
uint64_t digest(const uint32_t* pixels, int count) {
    const auto word = [pixels](int i) {
        uint64_t w;
        std::memcpy(&w, pixels + 2 * static_cast<ptrdiff_t>(i), sizeof w);
        return w;
    };
    uint64_t a = 0x243F6A8885A308D3u, b = 0x13198A2E03707344u, c = 0xA4093822299F31D0u,
             d = 0x082EFA98EC4E6C89u;
    const int words = count / 2;
    int i = 0;
    for (; i + 4 <= words; i += 4) {
        a = mix(a ^ word(i));
        b = mix(b ^ word(i + 1));
        c = mix(c ^ word(i + 2));
        d = mix(d ^ word(i + 3));
    }
    for (; i < words; ++i) a = mix(a ^ word(i));
    if (count % 2) b = mix(b ^ pixels[count - 1]);
    return mix(mix(mix(a) ^ b) ^ c) ^ d;
}

}  // namespace

ShownPicture::ShownPicture(const Image& shown)
    : width_(shown.width),
      height_(shown.height),
      stretches_((shown.width + kStretchPixels - 1) / kStretchPixels),
      digests_(static_cast<size_t>(stretches_) * static_cast<size_t>(shown.height)) {
    take_changed_bands(shown);
}

std::vector<QRect> ShownPicture::take_changed_bands(const Image& now) {
    std::vector<QRect> out;
    for (int top = 0; top < height_; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, height_);
        int left = width_, right = -1, first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            uint64_t* shown = digests_.data() + static_cast<size_t>(y) * stretches_;
            bool changed = false;
            for (int s = 0; s < stretches_; ++s) {
                const int x = s * kStretchPixels;
                const int count = std::min(kStretchPixels, width_ - x);
                const uint64_t d = digest(now.row(y) + x, count);
                if (d == shown[s]) continue;
                shown[s] = d;
                changed = true;
                left = std::min(left, x);
                right = std::max(right, x + count - 1);
            }
            if (!changed) continue;
            if (first < 0) first = y;
            last = y;
        }
        if (first >= 0) out.emplace_back(left, first, right - left + 1, last - first + 1);
    }
    return out;
}

}  // namespace zv::qt
