/*
 * Draws into memory images, called canvases. The board canvas is listed: its drawings are only
 * recorded as DrawOps until its pixels are asked for. surface and take_drawn then settle it,
 * redrawing just the tiles where the new list differs from the last shown one, or all of it when
 * most tiles differ. The 32 x 40 canvases are drawn at once. Every canvas clears lazily through
 * PendingClear, and `drawn` collects the tiles written since the last take_drawn. The expected
 * order per frame is clear, then drawing calls, then surface or take_drawn.
 */
#include "platform/raster/raster_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/raster/pixel_runs.h"

namespace zv {
namespace {

// The colour has no alpha byte, so it compares with pixels masked by kRgbMask.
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

// Cuts a 1:1 copy to what lies inside both `clip` and the source: the
// destination rectangle and the source corner, shifted together.
bool clip_span(Span2D& c, Rect clip, const Image& src) {
    auto shift = [](int& d, int& s, int& len, int lo, int hi, int src_size) {
        // lead is how far the start must move to lie inside both the clip and the source. With d =
        // -5, lo = 0 and s = 10, lead = 5, which gives d = 0, s = 15 and a length 5 shorter.
        const int lead = std::max({0, lo - d, -s});
        d += lead;
        s += lead;
        len -= lead;
        // The length then stops at whichever comes first: the clip's end or the source's end.
        len = std::min({len, hi - d, src_size - s});
    };
    shift(c.dx, c.sx, c.w, clip.x, clip.x + clip.w, src.width);
    shift(c.dy, c.sy, c.h, clip.y, clip.y + clip.h, src.height);
    return c.w > 0 && c.h > 0;
}

Run run_of(Image& d, const Image& src, const Span2D& c) {
    // Strides count pixels, not bytes, because Run holds uint32_t pointers.
    return {d.row(c.dy) + c.dx, src.row(c.sy) + c.sx, d.width, src.width, c.w, c.h};
}

Rect whole(const Image& img) {
    return {0, 0, img.width, img.height};
}

void fill(Image& img, Rect r, uint32_t colour) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::fill(img.row(y) + r.x, img.row(y) + r.x + r.w, colour);
}

}  // namespace

RasterPlatform::RasterPlatform(BoardRedraw redraw) : redraw_(redraw) {
    // The board is 481 x 576, which makes 16 x 18 = 288 tiles.
    canvases_[static_cast<int>(Surface::P)].pixels = Image(481, 576);
    canvases_[static_cast<int>(Surface::P)].listed = true;
    for (int k = 0; k < 6; ++k) canvases_[static_cast<int>(magoz(k))].pixels = Image(32, 40);
    canvases_[static_cast<int>(Surface::icona)].pixels = Image(32, 40);
    // The clear marks and both tile masks are sized from the pixels just chosen, so all three
    // match.
    for (Canvas& c : canvases_) {
        c.pending = PendingClear(c.pixels);
        c.drawn = TileMask(c.pixels.width, c.pixels.height);
        c.changed = TileMask(c.pixels.width, c.pixels.height);
    }
    for (int i = 0; i < kSheetCount; ++i) {
        const auto& info = sheet_info(static_cast<SheetId>(i));
        // Until set_sheet gives it a picture, a sheet is opaque black. Its solid colour is then
        // black, so blends from it take the solid path.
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
        // Every pixel is made opaque first, then pixels of the key colour lose their alpha.
        // Transparency therefore comes only from the key.
        p = (p & kRgbMask) | kOpaque;
        if (key && (p & kRgbMask) == rgb_of(*key)) p &= kRgbMask;
    }
    // A sheet with no key pixels is opaque and gets the plain memcpy copy.
    opaque_[static_cast<int>(id)] = all_opaque(s);
    solid_[static_cast<int>(id)] = solid_colour(s);
}

const Image& RasterPlatform::surface(Surface s) const {
    // canvas hands back a mutable Canvas even in a const method, so reading the pixels can still
    // finish the pending drawing and clearing first.
    Canvas& c = canvas(s);
    settle(c);
    return c.pixels;
}

std::vector<Rect> RasterPlatform::take_drawn(Surface s) const {
    Canvas& c = canvas(s);
    settle(c);
    std::vector<Rect> out = c.drawn.runs();
    c.drawn.clear();
    return out;
}

void RasterPlatform::clear(Surface s) {
    Canvas& c = canvas(s);
    // An unlisted canvas keeps no list: the whole surface waits to turn black and counts as drawn.
    if (!c.listed) {
        c.pending.mark_all();
        c.drawn.mark_all();
        return;
    }
    if (c.settled >= 0) {
        // The pixels show the first `settled` drawings: they become the list
        // the next frame is compared with.
        c.now.resize(static_cast<size_t>(c.settled));
        std::swap(c.shown, c.now);
        c.settled = -1;
    }
    c.now.clear();
}

void RasterPlatform::add(Surface s, const DrawOp& op) {
    Canvas& c = canvas(s);
    if (c.listed) {
        c.now.push_back(op);
        return;
    }
    // An unlisted canvas draws at once and records the drawing's area for take_drawn.
    draw(c, op, whole(c.pixels));
    c.drawn.mark(bounds(op));
}

void RasterPlatform::settle(Canvas& c) const {
    if (c.listed) {
        // The first settle after a clear compares the whole new list with the shown one. Later
        // settles only draw what was added since, on top.
        if (c.settled < 0) {
            redraw_changes(c);
        } else {
            // Drawn since the pixels were last brought up: on top of them.
            for (size_t i = static_cast<size_t>(c.settled); i < c.now.size(); ++i) {
                draw(c, c.now[i], whole(c.pixels));
                c.drawn.mark(bounds(c.now[i]));
            }
        }
        c.settled = static_cast<int>(c.now.size());
    }
    // Runs for every canvas, so no pixel of a read surface is still waiting.
    c.pending.settle(c.pixels);
}

void RasterPlatform::redraw_changes(Canvas& c) const {
    c.changed.clear();
    // The whole mode redraws every tile each frame instead of comparing lists.
    if (redraw_ == BoardRedraw::whole)
        c.changed.mark_all();
    else
        mark_differences(c.shown, c.now, c.changed);
    if (c.changed.marked() == 0) return;
    // On the board, more than 144 of the 288 tiles marked means the whole frame is redrawn.
    if (2 * c.changed.marked() > c.changed.tiles()) {
        // Most of it: the whole frame, clearing only what the drawings leave.
        c.pending.mark_all();
        for (const DrawOp& op : c.now) draw(c, op, whole(c.pixels));
        c.drawn.mark_all();
        return;
    }
    // Anything still waiting is filled now, so it cannot black out unchanged tiles after the
    // partial redraw.
    c.pending.settle(c.pixels);
    c.reach.clear();
    // Each drawing's bounds are computed once and reused for every run.
    for (const DrawOp& op : c.now) c.reach.push_back(bounds(op));
    for (const Rect& part : c.changed.runs()) {
        // Each run starts black, as after a clear, and every drawing that reaches it is replayed
        // in order, clipped to the run. This reproduces exactly what a full redraw would leave
        // there.
        fill(c.pixels, part, kOpaque);
        for (size_t i = 0; i < c.now.size(); ++i)
            if (overlap(c.reach[i], part)) draw(c, c.now[i], part);
        c.drawn.mark(part);
    }
}

void RasterPlatform::bit_blt(Surface s, Rect dst, SheetId src, Point from) {
    // Only the source corner is kept; a bit_blt takes its size from dst.
    add(s, {DrawOp::Kind::bit_blt, src, 0, {}, dst, {from.x, from.y, 0, 0}});
}

void RasterPlatform::transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) {
    add(s, {DrawOp::Kind::transparent_blt, src, 0, key, dst, from});
}

void RasterPlatform::alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) {
    // A zero alpha leaves every pixel as it was, so it is not recorded at all.
    if (alpha == 0) return;
    add(s, {DrawOp::Kind::alpha_blend, src, alpha, {}, dst, from});
}

void RasterPlatform::line(Surface s, Point a, Point b, Rgb colour) {
    add(s, {DrawOp::Kind::line, {}, 0, colour, {a.x, a.y, b.x, b.y}, {}});
}

void RasterPlatform::box(Surface s, Point a, Point b, Rgb colour) {
    add(s, {DrawOp::Kind::box, {}, 0, colour, {a.x, a.y, b.x, b.y}, {}});
}

void RasterPlatform::draw(Canvas& c, const DrawOp& op, Rect clip) const {
    switch (op.kind) {
        case DrawOp::Kind::bit_blt:
            draw_copy(c, op, clip);
            return;
        case DrawOp::Kind::transparent_blt:
            draw_keyed(c, op, clip);
            return;
        case DrawOp::Kind::alpha_blend:
            draw_blend(c, op, clip);
            return;
        case DrawOp::Kind::line:
            draw_line(c, op, clip);
            return;
        case DrawOp::Kind::box:
            draw_box(c, op, clip);
            return;
    }
}

void RasterPlatform::draw_copy(Canvas& c, const DrawOp& op, Rect clip) const {
    Image& d = c.pixels;
    const Image& img = sheet(op.sheet);
    Span2D span{op.dst.x, op.dst.y, op.from.x, op.from.y, op.dst.w, op.dst.h};
    if (!clip_span(span, clip, img)) return;
    // Every pixel of the span is written, so the columns it covers whole need no clearing first.
    c.pending.before_write(d, span.dx, span.dx + span.w, span.dy, span.dy + span.h - 1, true);
    if (opaque_[static_cast<int>(op.sheet)])
        copy_opaque(run_of(d, img, span));
    else
        copy_made_opaque(run_of(d, img, span));
}

void RasterPlatform::draw_keyed(Canvas& c, const DrawOp& op, Rect clip) const {
    Image& d = c.pixels;
    const Image& img = sheet(op.sheet);
    const Rect dst = op.dst, from = op.from;
    const auto own_key = key_colour(sheet_info(op.sheet).key);
    const uint32_t k = rgb_of(op.colour);
    // With the sheet's own key the skipped pixels are the transparent ones.
    const bool by_alpha = own_key && *own_key == op.colour;
    if (dst.w == from.w && dst.h == from.h) {
        Span2D span{dst.x, dst.y, from.x, from.y, dst.w, dst.h};
        if (!clip_span(span, clip, img)) return;
        // Skipped pixels keep what is beneath them, so the area must be cleared first even where
        // the drawing covers it.
        c.pending.before_write(d, span.dx, span.dx + span.w, span.dy, span.dy + span.h - 1, false);
        if (by_alpha)
            copy_keyed_by_alpha(run_of(d, img, span));
        else
            copy_keyed_by_colour(run_of(d, img, span), k);
        return;
    }
    // When the sizes differ, the source is scaled by nearest pixel.
    if (dst.w <= 0 || dst.h <= 0 || from.w <= 0 || from.h <= 0) return;
    auto skip = [&](uint32_t p) { return by_alpha ? (p >> 24) == 0 : (p & kRgbMask) == k; };
    const int cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
    c.pending.before_write(d, std::max(dst.x, clip.x), std::min(dst.x + dst.w, cx1),
                           std::max(dst.y, clip.y), std::min(dst.y + dst.h, cy1) - 1, false);
    for (int y = 0; y < dst.h; ++y) {
        // With dst.h = 64 and from.h = 32, destination rows 0 and 1 read source row 0, and rows 2
        // and 3 read source row 1.
        const int dy = dst.y + y, sy = from.y + y * from.h / dst.h;
        if (dy < clip.y || dy >= cy1 || sy < 0 || sy >= img.height) continue;
        for (int x = 0; x < dst.w; ++x) {
            const int dx = dst.x + x, sx = from.x + x * from.w / dst.w;
            if (dx < clip.x || dx >= cx1 || sx < 0 || sx >= img.width) continue;
            const uint32_t p = img.at(sx, sy);
            // Drawn pixels are made opaque, so the surface stays opaque.
            if (!skip(p)) d.row(dy)[dx] = p | kOpaque;
        }
    }
}

void RasterPlatform::draw_blend(Canvas& c, const DrawOp& op, Rect clip) const {
    Image& d = c.pixels;
    const Image& img = sheet(op.sheet);
    Span2D span{op.dst.x,
                op.dst.y,
                op.from.x,
                op.from.y,
                std::min(op.dst.w, op.from.w),
                std::min(op.dst.h, op.from.h)};
    if (!clip_span(span, clip, img)) return;
    c.pending.before_write(d, span.dx, span.dx + span.w, span.dy, span.dy + span.h - 1, false);
    // A solid sheet's colour is multiplied by the alpha once here instead of once per pixel.
    if (const auto colour = solid_[static_cast<int>(op.sheet)]) {
        std::array<uint16_t, 4> lanes{};
        for (int i = 0; i < 4; ++i)
            lanes[i] = static_cast<uint16_t>(((*colour >> (8 * i)) & 0xFF) * op.alpha + 127);
        blend_solid(run_of(d, img, span), lanes, static_cast<uint16_t>(255 - op.alpha));
        return;
    }
    // The source's opacity decides whether the result must be forced opaque afterwards.
    blend(run_of(d, img, span), op.alpha, opaque_[static_cast<int>(op.sheet)]);
}

void RasterPlatform::draw_line(Canvas& c, const DrawOp& op, Rect clip) const {
    Image& d = c.pixels;
    const Point a{op.dst.x, op.dst.y}, b{op.dst.w, op.dst.h};
    const uint32_t colour = kOpaque | rgb_of(op.colour);
    const int cx1 = clip.x + clip.w - 1, cy1 = clip.y + clip.h - 1;
    if (a.x == b.x && a.y != b.y) {  // vertical
        if (a.x < clip.x || a.x > cx1) return;
        const int step = a.y < b.y ? 1 : -1;
        // The end point is left out: from (3, 2) to (3, 6), rows 2..5 are drawn.
        const int last = b.y - step;
        const int y0 = std::max(std::min(a.y, last), clip.y);
        const int y1 = std::min(std::max(a.y, last), cy1);
        // One column never covers a 32-pixel column whole, so nothing can skip the clear.
        c.pending.before_write(d, a.x, a.x + 1, y0, y1, false);
        for (int y = y0; y <= y1; ++y) d.row(y)[a.x] = colour;
        return;
    }
    if (a.y == b.y && a.x != b.x) {  // horizontal
        if (a.y < clip.y || a.y > cy1) return;
        const int step = a.x < b.x ? 1 : -1;
        const int last = b.x - step;
        const int x0 = std::max(std::min(a.x, last), clip.x);
        const int x1 = std::min(std::max(a.x, last), cx1);
        c.pending.before_write(d, x0, x1 + 1, a.y, a.y, true);
        // If clipping empties the range, x1 + 1 < x0, and the max makes the fill empty.
        std::fill(d.row(a.y) + x0, d.row(a.y) + std::max(x0, x1 + 1), colour);
        return;
    }
    // Any other line uses Bresenham's algorithm. The area cleared first is its end-point box, cut
    // to the clip.
    c.pending.before_write(
        d, std::max(std::min(a.x, b.x), clip.x), std::min(std::max(a.x, b.x), cx1) + 1,
        std::max(std::min(a.y, b.y), clip.y), std::min(std::max(a.y, b.y), cy1), false);
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    // The loop stops on b without drawing it, like the straight cases. When a equals b, no pixel
    // is drawn.
    for (Point p = a; p != b;) {
        if (p.x >= clip.x && p.x <= cx1 && p.y >= clip.y && p.y <= cy1) d.row(p.y)[p.x] = colour;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, p.x += sx;
        if (e2 <= dx) err += dx, p.y += sy;
    }
}

// A box is an outline in the given colour with a black inside.
void RasterPlatform::draw_box(Canvas& c, const DrawOp& op, Rect clip) const {
    Image& d = c.pixels;
    const Point a{op.dst.x, op.dst.y}, b{op.dst.w, op.dst.h};
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const int cx1 = clip.x + clip.w - 1, cy1 = clip.y + clip.h - 1;
    const int x0 = std::max(left, clip.x), x1 = std::min(right, cx1);
    const int y0 = std::max(top, clip.y), y1 = std::min(bottom, cy1);
    if (x0 > x1 || y0 > y1) return;
    // Every pixel in the clipped box is written, as outline or as black inside, so whole columns
    // skip the clear.
    c.pending.before_write(d, x0, x1 + 1, y0, y1, true);
    const uint32_t colour = kOpaque | rgb_of(op.colour);
    for (int y = y0; y <= y1; ++y) {
        uint32_t* row = d.row(y);
        if (y == top || y == bottom) {
            std::fill(row + x0, row + x1 + 1, colour);
            continue;
        }
        std::fill(row + x0, row + x1 + 1, kOpaque);
        // A side is drawn only where it lies inside the clip; the clipped fill above already stops
        // short of it otherwise.
        if (left >= clip.x) row[left] = colour;
        if (right <= cx1) row[right] = colour;
    }
}

}  // namespace zv
