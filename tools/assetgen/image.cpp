/*
 * Keeps pixels row by row in one vector at index y * width + x. Every write goes through set,
 * which drops coordinates outside the picture, while at does no such check. The colour helpers
 * share channel, so their results round and clamp.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace zv::art {

namespace {

std::uint8_t channel(double v) {
    // Rounds to nearest and clamps: 200 scaled by 1.5 gives 255, and a mix with t outside 0..1
    // stops at the channel limits.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgb scaled(Rgb c, double f) {
    return {channel(c.r * f), channel(c.g * f), channel(c.b * f)};
}

Rgb mixed(Rgb a, Rgb b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t),
            channel(a.b + (b.b - a.b) * t)};
}

Image::Image(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::set(int x, int y, Rgb c) {
    if (contains(x, y)) pixels_[index(x, y)] = c;
}

void Image::fill_rect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Image::draw_keyed(const Image& src, int dx, int dy, Rgb key) {
    draw_keyed(src, 0, 0, src.width(), src.height(), dx, dy, key);
}

void Image::draw_keyed(const Image& src, int sx, int sy, int w, int h, int dx, int dy, Rgb key) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Source pixels outside src are skipped, so the rectangle may overhang the sheet.
            if (!src.contains(sx + i, sy + j)) continue;
            const Rgb c = src.at(sx + i, sy + j);
            if (c != key) set(dx + i, dy + j, c);
        }
}

void Image::draw(const Image& src, int dx, int dy) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) set(dx + i, dy + j, src.at(i, j));
}

Image Image::scaled_up(int factor) const {
    Image out(width_ * factor, height_ * factor, Rgb{});
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, at(x / factor, y / factor));
    return out;
}

Image Image::cropped(int x, int y, int w, int h) const {
    Image out(w, h, Rgb{});
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (contains(x + i, y + j)) out.set(i, j, at(x + i, y + j));
    return out;
}

}  // namespace zv::art
