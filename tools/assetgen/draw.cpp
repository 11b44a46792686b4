/*
 * Rasterises shapes onto Image through Image::set, which drops writes outside the picture, so no
 * routine clips its own bounds. Filled shapes test pixel centres (x + 0.5, y + 0.5). thick_line is
 * built from disc, and disc from ellipse. outline reads a snapshot of the picture.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv::art {

// Map rows run down from y and characters across from x. A character missing from the palette
// skips its pixel, so earlier drawing shows through.
void stamp(Image& img, int x, int y, const PixelMap& rows, const Palette& palette) {
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            const auto it = palette.find(rows[j][i]);
            if (it != palette.end())
                img.set(x + static_cast<int>(i), y + static_cast<int>(j), it->second);
        }
}

void line(Image& img, int x0, int y0, int x1, int y1, Rgb c) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Error-term stepping: each loop sets one pixel, then steps x, y or both. From (0,0) to (3,1),
    // dx is 3, dy is -1 and err starts at 2, giving pixels (0,0), (1,0), (2,1), (3,1). Both ends
    // are drawn.
    int err = dx + dy;
    for (;;) {
        img.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void thick_line(Image& img, Point a, Point b, double width, Rgb c) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // Places a dab every half pixel, so a length of 5 gives 10 steps and 11 dabs. The minimum of
    // one step keeps t defined when a equals b.
    const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        disc(img, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, width / 2, c);
    }
}

void disc(Image& img, Point centre, double radius, Rgb c) {
    ellipse(img, centre, radius, radius, c);
}

void ellipse(Image& img, Point centre, double rx, double ry, Rgb c) {
    // The box rounds outward: a centre x of 15.5 with rx 11 scans x 4..27. Only pixels whose
    // centres fall inside are set.
    const int x0 = static_cast<int>(std::floor(centre.x - rx));
    const int x1 = static_cast<int>(std::ceil(centre.x + rx));
    const int y0 = static_cast<int>(std::floor(centre.y - ry));
    const int y1 = static_cast<int>(std::ceil(centre.y + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double u = (x + 0.5 - centre.x) / rx;
            const double v = (y + 0.5 - centre.y) / ry;
            if (u * u + v * v <= 1.0) img.set(x, y, c);
        }
}

void ring(Image& img, Point centre, double inner, double outer, Rgb c) {
    const int x0 = static_cast<int>(std::floor(centre.x - outer));
    const int x1 = static_cast<int>(std::ceil(centre.x + outer));
    const int y0 = static_cast<int>(std::floor(centre.y - outer));
    const int y1 = static_cast<int>(std::ceil(centre.y + outer));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
            if (d >= inner && d <= outer) img.set(x, y, c);
        }
}

void polygon(Image& img, const std::vector<Point>& corners, Rgb c) {
    if (corners.size() < 3) return;
    double top = corners[0].y;
    double bottom = corners[0].y;
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        // Scans through pixel centres. An edge counts only if it spans sy under the half-open
        // test, so a corner lying on sy counts once and level edges never reach the division.
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % corners.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair into spans. x runs from the first pixel whose centre is at or past
        // the left crossing to the last whose centre is within the right one: crossings 3.2 and
        // 7.6 fill x 3..7.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x)
                img.set(x, y, c);
    }
}

void outline(Image& img, Rgb background, Rgb ink, bool corners, int top, int bottom) {
    // A copy, so ink set in this pass is never read back as drawn and the outline stays one pixel
    // thick.
    const Image before = img;
    auto drawn = [&](int x, int y) {
        // Pixels outside [top, bottom) never count as drawn, so rows beyond the band give no ink.
        return before.contains(x, y) && before.at(x, y) != background && y >= top && y < bottom;
    };
    for (int y = std::max(0, top); y < std::min(bottom, img.height()); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (before.at(x, y) != background) continue;
            bool touch = drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1);
            if (corners)
                touch = touch || drawn(x - 1, y - 1) || drawn(x + 1, y - 1) ||
                        drawn(x - 1, y + 1) || drawn(x + 1, y + 1);
            if (touch) img.set(x, y, ink);
        }
}

void outline(Image& img, Rgb background, Rgb ink, bool corners) {
    outline(img, background, ink, corners, 0, img.height());
}

void recolour(Image& img, Rgb from, Rgb to) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.at(x, y) == from) img.set(x, y, to);
}

double noise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Dividing the 32-bit hash by 2^32 puts it in [0, 1). The same x, y and seed always give the
    // same value.
    return static_cast<double>(h) / 4294967296.0;
}

Ramp ramp(Rgb base) {
    // dark is the base at 62%, and light is the base moved 35% of the way to white.
    return {scaled(base, 0.62), base, mixed(base, hex(0xFFFFFF), 0.35)};
}

}  // namespace zv::art
