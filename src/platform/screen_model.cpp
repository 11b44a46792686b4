#include "platform/screen_model.h"

#include <algorithm>

namespace zv {

double ProgressBar::shown() const {
    return std::clamp(value, 0.0, std::max(max, 0.0));
}

LivelloScreen::LivelloScreen() {
    magia_visible.fill(true);
    // As laid out in the window: the three icons of each school on a row of their own.
    for (int k = 0; k < kSpellIcons; ++k) {
        magia_left[k] = 616 + 40 * (k % 3);
        magia_top[k] = 320 + 40 * (k / 3);
    }
    nome.fill("Salvorn");
    Shape1_fill.fill(Rgb{255, 0, 0});
    Shape1_border.fill(Rgb{255, 0, 0});
}

}  // namespace zv
