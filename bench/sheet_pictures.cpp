/*
 * Gives every sheet a made-up picture of its real size, so that drawing it costs what a real one
 * does. A fixed-seed linear congruential generator picks each pixel's colour. On sheets with a key
 * colour, a mix of the pixel's position and three random bits turns some pixels into the key. Four
 * sheets are then replaced by solid 32×32 tiles.
 */
#include "sheet_pictures.h"

#include "platform/sheets.h"

namespace zv {

void give_sheets_pictures(RasterPlatform& p) {
    uint32_t seed = 12345;
    // The seed is fixed, so every run draws the same pictures.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const SheetInfo& info = sheet_info(id);
        const auto key = key_colour(info.key);
        Image img(info.width, info.height, argb(90, 120, 60));
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                const uint32_t r = next() >> 8;
                // For example, x = 1, y = 0 and r & 7 = 2 give 7 + 0 + 2 = 9, and 9 % 3 is 0, so
                // that pixel becomes the key.
                const bool hole = key && ((x * 7 + y * 3 + (r & 7)) % 3 == 0);
                img.row(y)[x] = hole ? argb(key->r, key->g, key->b)
                                     : argb(r & 0xFF, (r >> 8) & 0xFF, (r >> 16) & 0x7F);
            }
        }
        p.set_sheet(id, img);
    }
    p.set_sheet(SheetId::luce, Image(32, 32, argb(255, 255, 255)));
    p.set_sheet(SheetId::P0, Image(32, 32, argb(0, 0, 0)));
    p.set_sheet(SheetId::passo, Image(32, 32, argb(0, 0, 255)));
    p.set_sheet(SheetId::pugno, Image(32, 32, argb(255, 128, 0)));
}

}  // namespace zv
