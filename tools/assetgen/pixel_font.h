// The tiny capitals font of the generator's labels.
#pragma once

#include <string_view>

#include "image.h"

namespace zv::art {

// A 3 x 5 capitals font for labels. Lower case prints as capitals; characters
// it does not know print as a blank.
inline constexpr int kGlyphWidth = 3;
inline constexpr int kGlyphHeight = 5;

int text_width(std::string_view text, int scale);
void draw_text(Image& img, int x, int y, std::string_view text, Rgb colour, int scale);

}  // namespace zv::art
