#include "platform/raster/raster_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zv {
namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFFu;

uint32_t rgb_of(Rgb c) {
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// The part of a 1:1 copy that lies inside both the destination and the source:
// the destination rectangle and the source corner, shifted together.
struct Span2D {
    int dx, dy, sx, sy, w, h;
};

bool clip(Span2D& c, const Image& dst, const Image& src) {
    auto shift = [](int& d, int& s, int& len, int dst_size, int src_size) {
        const int lead = std::max({0, -d, -s});
        d += lead;
        s += lead;
        len -= lead;
        len = std::min({len, dst_size - d, src_size - s});
    };
    shift(c.dx, c.sx, c.w, dst.width, src.width);
    shift(c.dy, c.sy, c.h, dst.height, src.height);
    return c.w > 0 && c.h > 0;
}

uint8_t mix(uint32_t s, uint32_t d, int shift, uint32_t a) {
    const uint32_t sc = (s >> shift) & 0xFF;
    const uint32_t dc = (d >> shift) & 0xFF;
    return static_cast<uint8_t>((sc * a + dc * (255 - a) + 127) / 255);
}

}  // namespace

RasterPlatform::RasterPlatform() {
    surfaces_[static_cast<int>(Surface::P)] = Image(481, 576);
    for (int k = 0; k < 6; ++k) surfaces_[static_cast<int>(magoz(k))] = Image(32, 40);
    surfaces_[static_cast<int>(Surface::icona)] = Image(32, 40);
    for (int i = 0; i < kSheetCount; ++i) {
        const auto& info = sheet_info(static_cast<SheetId>(i));
        sheets_[i] = Image(info.width, info.height);
    }
}

void RasterPlatform::set_sheet(SheetId id, const Image& picture) {
    Image& s = sheets_[static_cast<int>(id)];
    s = picture;
    const auto key = key_colour(sheet_info(id).key);
    for (uint32_t& p : s.pixels) {
        p = (p & kRgbMask) | kOpaque;
        if (key && (p & kRgbMask) == rgb_of(*key)) p &= kRgbMask;
    }
}

void RasterPlatform::clear(Surface s) {
    auto& px = target(s).pixels;
    std::fill(px.begin(), px.end(), kOpaque);
}

void RasterPlatform::bit_blt(Surface s, Rect dst, SheetId src, Point from) {
    Image& d = target(s);
    const Image& img = sheet(src);
    Span2D c{dst.x, dst.y, from.x, from.y, dst.w, dst.h};
    if (!clip(c, d, img)) return;
    for (int y = 0; y < c.h; ++y) {
        const uint32_t* sp = img.row(c.sy + y) + c.sx;
        uint32_t* dp = d.row(c.dy + y) + c.dx;
        for (int x = 0; x < c.w; ++x) dp[x] = sp[x] | kOpaque;
    }
}

void RasterPlatform::transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) {
    Image& d = target(s);
    const Image& img = sheet(src);
    const auto own_key = key_colour(sheet_info(src).key);
    const uint32_t k = rgb_of(key);
    // With the sheet's own key the skipped pixels are the transparent ones.
    const bool by_alpha = own_key && *own_key == key;
    auto skip = [&](uint32_t p) { return by_alpha ? (p >> 24) == 0 : (p & kRgbMask) == k; };
    if (dst.w == from.w && dst.h == from.h) {
        Span2D c{dst.x, dst.y, from.x, from.y, dst.w, dst.h};
        if (!clip(c, d, img)) return;
        for (int y = 0; y < c.h; ++y) {
            const uint32_t* sp = img.row(c.sy + y) + c.sx;
            uint32_t* dp = d.row(c.dy + y) + c.dx;
            for (int x = 0; x < c.w; ++x)
                if (!skip(sp[x])) dp[x] = sp[x] | kOpaque;
        }
        return;
    }
    if (dst.w <= 0 || dst.h <= 0 || from.w <= 0 || from.h <= 0) return;
    for (int y = 0; y < dst.h; ++y) {
        const int dy = dst.y + y, sy = from.y + y * from.h / dst.h;
        if (dy < 0 || dy >= d.height || sy < 0 || sy >= img.height) continue;
        for (int x = 0; x < dst.w; ++x) {
            const int dx = dst.x + x, sx = from.x + x * from.w / dst.w;
            if (dx < 0 || dx >= d.width || sx < 0 || sx >= img.width) continue;
            const uint32_t p = img.at(sx, sy);
            if (!skip(p)) d.row(dy)[dx] = p | kOpaque;
        }
    }
}

void RasterPlatform::alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) {
    if (alpha == 0) return;
    Image& d = target(s);
    const Image& img = sheet(src);
    Span2D c{dst.x, dst.y, from.x, from.y, std::min(dst.w, from.w), std::min(dst.h, from.h)};
    if (!clip(c, d, img)) return;
    for (int y = 0; y < c.h; ++y) {
        const uint32_t* sp = img.row(c.sy + y) + c.sx;
        uint32_t* dp = d.row(c.dy + y) + c.dx;
        for (int x = 0; x < c.w; ++x)
            dp[x] = kOpaque | uint32_t{mix(sp[x], dp[x], 16, alpha)} << 16 |
                    uint32_t{mix(sp[x], dp[x], 8, alpha)} << 8 | mix(sp[x], dp[x], 0, alpha);
    }
}

void RasterPlatform::line(Surface s, Point a, Point b, Rgb colour) {
    Image& d = target(s);
    const uint32_t c = kOpaque | rgb_of(colour);
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (Point p = a; p != b;) {
        if (p.x >= 0 && p.x < d.width && p.y >= 0 && p.y < d.height) d.row(p.y)[p.x] = c;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, p.x += sx;
        if (e2 <= dx) err += dx, p.y += sy;
    }
}

void RasterPlatform::box(Surface s, Point a, Point b, Rgb colour) {
    Image& d = target(s);
    const int x0 = std::max(std::min(a.x, b.x), 0), x1 = std::min(std::max(a.x, b.x), d.width - 1);
    const int y0 = std::max(std::min(a.y, b.y), 0), y1 = std::min(std::max(a.y, b.y), d.height - 1);
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const uint32_t c = kOpaque | rgb_of(colour);
    for (int y = y0; y <= y1; ++y) {
        uint32_t* row = d.row(y);
        for (int x = x0; x <= x1; ++x)
            row[x] = (x == left || x == right || y == top || y == bottom) ? c : kOpaque;
    }
}

}  // namespace zv
