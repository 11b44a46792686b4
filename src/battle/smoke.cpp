#include "battle/smoke.h"

#include <cmath>

#include "battle/battle.h"

namespace zv {
namespace {

// A tenth of a pixel times a whole number from 0 to 9.
double tenths(Rng& rng) {
    return 0.1 * std::floor(10 * rng.next());
}

}  // namespace

void Timer1_Timer(Battle& b) {
    for (int i = 1; i < kSmokePool; ++i) {
        fumo& p = b.fumi[i];
        p.y = p.y - tenths(b.rng);
        const double left = tenths(b.rng);
        const double right = tenths(b.rng);
        p.x = (p.x - left) + right;
        p.vita = p.vita - 1;
        if (p.vita <= 0) {
            p.vita = std::floor(150 * b.rng.next());
            p.y = 0;
            p.colore = 5;
            p.x = std::floor(8 * b.rng.next());
        }
    }
}

}  // namespace zv
