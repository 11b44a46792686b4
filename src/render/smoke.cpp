#include "render/smoke.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/scene_step.h"
#include "render/draw.h"

namespace zv {

void draw_smoke(const Battle& b, Rng& alphas, int px, int py, double lift) {
    for (int i = 1; i <= kSmokeDotsDrawn; ++i) {
        const fumo& p = b.fumi[i];
        const auto alpha = static_cast<uint8_t>(155 - std::floor(10 * alphas.next()));
        const auto tile = sheet_family("fumo", pixel(p.colore));
        if (!tile) continue;
        b.platform.alpha_blend(Surface::P, {pixel(px + p.x), pixel(py + 16 - lift + p.y), 2, 2},
                               *tile, {0, 0, 2, 2}, alpha);
    }
}

}  // namespace zv
