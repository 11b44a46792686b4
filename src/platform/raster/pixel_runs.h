// The pixel loops under the drawing operations: each runs over a rectangle of
// destination pixels and the source pixels drawn onto them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zv {

// A rectangle of destination pixels and the source pixels drawn onto them,
// each with its own row stride.
struct Run {
    uint32_t* dp;
    const uint32_t* sp;
    ptrdiff_t dstride, sstride;
    int w, h;
};

// Every source pixel replaces the destination as it is.
void copy_opaque(Run r);

// Every source pixel replaces the destination, transparent ones as their colour.
void copy_made_opaque(Run r);

// Every source pixel that is not transparent replaces the destination.
void copy_keyed_by_alpha(Run r);

// Every source pixel whose colour is not `key` replaces the destination.
void copy_keyed_by_colour(Run r, uint32_t key);

// Blends channel by channel: (s * a + d * (255 - a) + 127) / 255, the nearest
// whole value (255 is odd, so there is never a tie). The sum stays below 65536,
// so the division works on 16-bit lanes (as a multiply by a reciprocal).
// Both sides opaque keep an opaque result; a transparent source pixel blends as
// its colour all the same, and then the result is made opaque.
void blend(Run r, uint16_t a, bool source_opaque);

// The same blend with one source colour throughout: its four bytes, already
// multiplied by the alpha, with the rounding added.
void blend_solid(Run r, std::array<uint16_t, 4> lanes, uint16_t na);

}  // namespace zv
