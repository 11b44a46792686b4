#include "platform/raster/raster_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/wide_loops.h"

namespace zv {
namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr int kTileSize = 32;

uint32_t rgb_of(Rgb c) {
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

bool all_opaque(const Image& img) {
    return std::all_of(img.pixels.begin(), img.pixels.end(),
                       [](uint32_t p) { return (p >> 24) == 0xFF; });
}

// The one colour of a sheet whose pixels are all the same and opaque.
std::optional<uint32_t> solid_colour(const Image& img) {
    if (img.pixels.empty() || (img.pixels[0] >> 24) != 0xFF) return std::nullopt;
    const uint32_t first = img.pixels[0];
    if (!std::all_of(img.pixels.begin(), img.pixels.end(),
                     [first](uint32_t p) { return p == first; }))
        return std::nullopt;
    return first;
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

// A rectangle of destination pixels and the source pixels drawn onto them,
// each with its own row stride.
struct Run {
    uint32_t* dp;
    const uint32_t* sp;
    ptrdiff_t dstride, sstride;
    int w, h;
};

Run run_of(Image& d, const Image& src, const Span2D& c) {
    return {d.row(c.dy) + c.dx, src.row(c.sy) + c.sx, d.width, src.width, c.w, c.h};
}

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

}  // namespace

RasterPlatform::RasterPlatform() {
    surfaces_[static_cast<int>(Surface::P)] = Image(481, 576);
    for (int k = 0; k < 6; ++k) surfaces_[static_cast<int>(magoz(k))] = Image(32, 40);
    surfaces_[static_cast<int>(Surface::icona)] = Image(32, 40);
    for (int k = 0; k < kSurfaceCount; ++k) pending_[k] = PendingClear(surfaces_[k]);
    for (int i = 0; i < kSheetCount; ++i) {
        const auto& info = sheet_info(static_cast<SheetId>(i));
        sheets_[i] = Image(info.width, info.height);
        opaque_[i] = true;
        solid_[i] = solid_colour(sheets_[i]);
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
    opaque_[static_cast<int>(id)] = all_opaque(s);
    solid_[static_cast<int>(id)] = solid_colour(s);
}

void RasterPlatform::ready(Surface s, int x0, int x1, int y0, int y1, bool covers) {
    const auto i = static_cast<int>(s);
    pending_[i].before_write(surfaces_[i], x0, x1, y0, y1, covers);
}

void RasterPlatform::clear(Surface s) {
    pending_[static_cast<int>(s)].mark_all();
}

void RasterPlatform::bit_blt(Surface s, Rect dst, SheetId src, Point from) {
    Image& d = target(s);
    const Image& img = sheet(src);
    Span2D c{dst.x, dst.y, from.x, from.y, dst.w, dst.h};
    if (!clip(c, d, img)) return;
    ready(s, c.dx, c.dx + c.w, c.dy, c.dy + c.h - 1, true);
    if (opaque_[static_cast<int>(src)])
        copy_opaque(run_of(d, img, c));
    else
        copy_made_opaque(run_of(d, img, c));
}

void RasterPlatform::transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) {
    Image& d = target(s);
    const Image& img = sheet(src);
    const auto own_key = key_colour(sheet_info(src).key);
    const uint32_t k = rgb_of(key);
    // With the sheet's own key the skipped pixels are the transparent ones.
    const bool by_alpha = own_key && *own_key == key;
    if (dst.w == from.w && dst.h == from.h) {
        Span2D c{dst.x, dst.y, from.x, from.y, dst.w, dst.h};
        if (!clip(c, d, img)) return;
        ready(s, c.dx, c.dx + c.w, c.dy, c.dy + c.h - 1, false);
        if (by_alpha)
            copy_keyed_by_alpha(run_of(d, img, c));
        else
            copy_keyed_by_colour(run_of(d, img, c), k);
        return;
    }
    if (dst.w <= 0 || dst.h <= 0 || from.w <= 0 || from.h <= 0) return;
    auto skip = [&](uint32_t p) { return by_alpha ? (p >> 24) == 0 : (p & kRgbMask) == k; };
    ready(s, std::max(dst.x, 0), std::min(dst.x + dst.w, d.width), std::max(dst.y, 0),
          std::min(dst.y + dst.h, d.height) - 1, false);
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
    ready(s, c.dx, c.dx + c.w, c.dy, c.dy + c.h - 1, false);
    if (const auto colour = solid_[static_cast<int>(src)]) {
        std::array<uint16_t, 4> lanes{};
        for (int i = 0; i < 4; ++i)
            lanes[i] = static_cast<uint16_t>(((*colour >> (8 * i)) & 0xFF) * alpha + 127);
        blend_solid(run_of(d, img, c), lanes, static_cast<uint16_t>(255 - alpha));
        return;
    }
    blend(run_of(d, img, c), alpha, opaque_[static_cast<int>(src)]);
}

void RasterPlatform::line(Surface s, Point a, Point b, Rgb colour) {
    Image& d = target(s);
    const uint32_t c = kOpaque | rgb_of(colour);
    if (a.x == b.x && a.y != b.y) {  // vertical
        if (a.x < 0 || a.x >= d.width) return;
        const int step = a.y < b.y ? 1 : -1;
        const int last = b.y - step;
        const int y0 = std::max(std::min(a.y, last), 0);
        const int y1 = std::min(std::max(a.y, last), d.height - 1);
        ready(s, a.x, a.x + 1, y0, y1, false);
        for (int y = y0; y <= y1; ++y) d.row(y)[a.x] = c;
        return;
    }
    if (a.y == b.y && a.x != b.x) {  // horizontal
        if (a.y < 0 || a.y >= d.height) return;
        const int step = a.x < b.x ? 1 : -1;
        const int last = b.x - step;
        const int x0 = std::max(std::min(a.x, last), 0);
        const int x1 = std::min(std::max(a.x, last), d.width - 1);
        ready(s, x0, x1 + 1, a.y, a.y, true);
        std::fill(d.row(a.y) + x0, d.row(a.y) + std::max(x0, x1 + 1), c);
        return;
    }
    ready(s, std::max(std::min(a.x, b.x), 0), std::min(std::max(a.x, b.x) + 1, d.width),
          std::max(std::min(a.y, b.y), 0), std::min(std::max(a.y, b.y), d.height - 1), false);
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
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const int x0 = std::max(left, 0), x1 = std::min(right, d.width - 1);
    const int y0 = std::max(top, 0), y1 = std::min(bottom, d.height - 1);
    if (x0 > x1 || y0 > y1) return;
    ready(s, x0, x1 + 1, y0, y1, true);
    const uint32_t c = kOpaque | rgb_of(colour);
    for (int y = y0; y <= y1; ++y) {
        uint32_t* row = d.row(y);
        if (y == top || y == bottom) {
            std::fill(row + x0, row + x1 + 1, c);
            continue;
        }
        std::fill(row + x0, row + x1 + 1, kOpaque);
        if (left >= 0) row[left] = c;
        if (right < d.width) row[right] = c;
    }
}

}  // namespace zv
