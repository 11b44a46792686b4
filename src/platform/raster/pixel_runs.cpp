#include "platform/raster/pixel_runs.h"

#include <cstring>

#include "platform/raster/image.h"
#include "platform/wide_loops.h"

namespace zv {
namespace {

constexpr int kTileSize = 32;

}  // namespace

// Every source pixel replaces the destination as it is.
ZV_WIDE_LOOP void copy_opaque(Run r) {
    if (r.w == kTileSize) {
        // The board's tiles: a fixed-size copy, written out in place.
        for (int y = 0; y < r.h; ++y, r.dp += r.dstride, r.sp += r.sstride)
            std::memcpy(r.dp, r.sp, sizeof(uint32_t) * kTileSize);
        return;
    }
    for (int y = 0; y < r.h; ++y, r.dp += r.dstride, r.sp += r.sstride)
        std::memcpy(r.dp, r.sp, sizeof(uint32_t) * static_cast<size_t>(r.w));
}

// Every source pixel replaces the destination, transparent ones as their colour.
ZV_WIDE_LOOP void copy_made_opaque(Run r) {
    for (int y = 0; y < r.h; ++y, r.dp += r.dstride, r.sp += r.sstride) {
        uint32_t* __restrict dp = r.dp;
        const uint32_t* __restrict sp = r.sp;
        for (int x = 0; x < r.w; ++x) dp[x] = sp[x] | kOpaque;
    }
}

// Every source pixel that is not transparent replaces the destination.
ZV_WIDE_LOOP void copy_keyed_by_alpha(Run r) {
    for (int y = 0; y < r.h; ++y, r.dp += r.dstride, r.sp += r.sstride) {
        uint32_t* __restrict dp = r.dp;
        const uint32_t* __restrict sp = r.sp;
        for (int x = 0; x < r.w; ++x) {
            const uint32_t keep = 0u - (sp[x] >> 31);  // all ones where the alpha is 0xFF
            dp[x] = (sp[x] & keep) | (dp[x] & ~keep);
        }
    }
}

// Every source pixel whose colour is not `key` replaces the destination.
ZV_WIDE_LOOP void copy_keyed_by_colour(Run r, uint32_t key) {
    for (int y = 0; y < r.h; ++y, r.dp += r.dstride, r.sp += r.sstride) {
        uint32_t* __restrict dp = r.dp;
        const uint32_t* __restrict sp = r.sp;
        for (int x = 0; x < r.w; ++x) {
            const uint32_t keep = 0u - static_cast<uint32_t>((sp[x] & kRgbMask) != key);
            dp[x] = ((sp[x] | kOpaque) & keep) | (dp[x] & ~keep);
        }
    }
}

// Blends channel by channel: (s * a + d * (255 - a) + 127) / 255, the nearest
// whole value (255 is odd, so there is never a tie). The sum stays below 65536,
// so the division works on 16-bit lanes (as a multiply by a reciprocal).
// Both sides opaque keep an opaque result; a transparent source pixel blends as
// its colour all the same, and then the result is made opaque.
ZV_WIDE_LOOP void blend(Run r, uint16_t a, bool source_opaque) {
    const uint16_t na = 255 - a;
    for (int y = 0; y < r.h; ++y, r.dp += r.dstride, r.sp += r.sstride) {
        auto* __restrict dp = reinterpret_cast<uint8_t*>(r.dp);
        const auto* __restrict sp = reinterpret_cast<const uint8_t*>(r.sp);
        for (int i = 0; i < 4 * r.w; ++i) {
            const uint16_t v = static_cast<uint16_t>(sp[i] * a + dp[i] * na + 127);
            dp[i] = static_cast<uint8_t>(v / 255);
        }
        if (!source_opaque)
            for (int x = 0; x < r.w; ++x) r.dp[x] |= kOpaque;
    }
}

// The same blend with one source colour throughout: its four bytes, already
// multiplied by the alpha, with the rounding added.
ZV_WIDE_LOOP void blend_solid(Run r, std::array<uint16_t, 4> lanes, uint16_t na) {
    for (int y = 0; y < r.h; ++y, r.dp += r.dstride) {
        auto* __restrict dp = reinterpret_cast<uint8_t*>(r.dp);
        for (int x = 0; x < r.w; ++x)
            for (int c = 0; c < 4; ++c) {
                const uint16_t v = static_cast<uint16_t>(lanes[c] + dp[4 * x + c] * na);
                dp[4 * x + c] = static_cast<uint8_t>(v / 255);
            }
    }
}

}  // namespace zv
