/*
 * Blends the battle's smoke particles as 2×2 tiles around one emitter cell. The tiles for colours
 * 0 to 6 are looked up once; any other colour is looked up on each draw.
 */
#include "render/smoke.h"

#include <array>
#include <cmath>
#include <optional>

#include "battle/battle.h"
#include "battle/scene_step.h"
#include "render/draw.h"

namespace zv {

namespace {

// The smoke tiles by colour, looked up once.
const std::array<std::optional<SheetId>, 7> kTiles = [] {
    std::array<std::optional<SheetId>, 7> tiles;
    for (int c = 0; c < 7; ++c) tiles[c] = sheet_family("fumo", c);
    return tiles;
}();

std::optional<SheetId> smoke_tile(double colour) {
    const int c = pixel(colour);
    // The colour is rounded first, so a value of 7 or -1 bypasses the cache and goes to
    // `sheet_family` directly.
    return c >= 0 && c < 7 ? kTiles[c] : sheet_family("fumo", c);
}

}  // namespace

void draw_smoke(const Battle& b, Rng& alphas, int px, int py, double lift) {
    for (int i = 1; i <= kSmokeDotsDrawn; ++i) {
        const fumo& p = b.fumi[i];
        // The alpha is drawn before the tile check, so each call takes exactly kSmokeDotsDrawn
        // draws from the generator, even for particles that have no tile.
        const auto alpha = static_cast<uint8_t>(155 - std::floor(10 * alphas.next()));
        const auto tile = smoke_tile(p.colore);
        if (!tile) continue;
        // The particle's offset is added to the cell origin, 16 pixels down and then raised by
        // `lift`.
        b.platform.alpha_blend(Surface::P, {pixel(px + p.x), pixel(py + 16 - lift + p.y), 2, 2},
                               *tile, {0, 0, 2, 2}, alpha);
    }
}

}  // namespace zv
