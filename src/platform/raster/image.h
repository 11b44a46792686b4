// A picture in memory: 32-bit pixels 0xAARRGGBB, row after row. Sprite sheets
// keep their colour key as fully transparent pixels; surfaces are opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

    uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t at(int x, int y) const { return row(y)[x]; }
};

inline constexpr uint32_t kOpaque = 0xFF000000u;
inline constexpr uint32_t kRgbMask = 0x00FFFFFFu;
inline uint32_t argb(uint8_t r, uint8_t g, uint8_t b) {
    return kOpaque | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

}  // namespace zv
