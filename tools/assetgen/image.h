// The generator's picture: the game's colours in rows, and colour helpers.
// The colour keys of the sheets are the game's own (`kKeyRed`, ...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sheets.h"

namespace zv::art {

constexpr Rgb hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// Scales each channel by f (1 keeps the colour), clamped to 0..255.
Rgb scaled(Rgb c, double f);
// Linear mix: t = 0 gives a, t = 1 gives b.
Rgb mixed(Rgb a, Rgb b, double t);

// A plain 24-bit picture. Writes outside the picture are ignored, so shapes may
// hang over the edges.
class Image {
  public:
    Image(int width, int height, Rgb fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Rgb c);
    void fill_rect(int x, int y, int w, int h, Rgb c);
    // Copies src with its top-left at (dx, dy), skipping pixels equal to key.
    void draw_keyed(const Image& src, int dx, int dy, Rgb key);
    // Copies the w x h rectangle of src at (sx, sy), skipping key pixels.
    void draw_keyed(const Image& src, int sx, int sy, int w, int h, int dx, int dy, Rgb key);
    // Copies everything, key or not.
    void draw(const Image& src, int dx, int dy);
    Image scaled_up(int factor) const;
    Image cropped(int x, int y, int w, int h) const;

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace zv::art
