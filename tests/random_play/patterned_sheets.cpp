/*
 * Gives the platform a made-up image for every sheet, with the sheet's real width and height.
 * Pixels where (x + y) % 5 is 0 take the sheet's key colour, or red when key_colour returns none.
 * The other pixels get red x*7, green y*3 and blue i*5, each wrapped to a byte.
 */
#include "random_play/patterned_sheets.h"

namespace zv::test {

void give_patterned_sheets(RasterPlatform& platform) {
    for (int i = 0; i < kSheetCount; ++i) {
        const auto id = static_cast<SheetId>(i);
        const SheetInfo& info = sheet_info(id);
        const Rgb key = key_colour(info.key).value_or(Rgb{255, 0, 0});
        Image picture(info.width, info.height);
        for (int y = 0; y < info.height; ++y)
            for (int x = 0; x < info.width; ++x)
                picture.row(y)[x] = (x + y) % 5 == 0 ? argb(key.r, key.g, key.b)
                                                     : argb(static_cast<uint8_t>(x * 7),
                                                            static_cast<uint8_t>(y * 3),
                                                            static_cast<uint8_t>(i * 5));
        platform.set_sheet(id, picture);
    }
}

}  // namespace zv::test
