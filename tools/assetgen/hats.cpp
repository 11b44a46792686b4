// The hats (cappelli): six shapes side by side, sixteen colours one under the
// other in bands of 16 rows. Every copy is 17 rows tall: the board's starts at
// the band's row 1 and ends on the next band's row 1, the portraits' starts at
// row 0 and ends on the next band's row 0. So rows 0 and 1 of every band stay
// empty and the hat fills rows 2..15: both copies show the whole hat and
// nothing of the next band.
#include "draw.h"
#include "families.h"
#include "wizard_layout.h"

namespace zv::art {

namespace {

// 16 x 15 each, drawn from the band's row 1, whose map row stays empty. The
// brim sits on the wizard's brow (body rows 5..6 once placed on the board).
const PixelMap kShapes[] = {
    // 0: the tall pointed hat.
    {
        "................",  //
        "........mmd.....",  //
        "........lmd.....",  //
        ".......lmmd.....",  //
        ".......lmmd.....",  //
        "......lmmmdd....",  //
        "......lmsmdd....",  //
        ".....lmmmmmdd...",  //
        ".....lmmmmmdd...",  //
        "....tttttttttT..",  //
        "....lmmmmmmmdd..",  //
        ".lmmmmmmmmmmmmd.",  //
        "..dddddddddddd..",  //
    },
    // 1: the floppy hat whose tip droops over.
    {
        "................",  //
        "..........ddd...",  //
        ".........mmmdd..",  //
        "........lmmd.dd.",  //
        ".......lmmd...s.",  //
        ".......lmmd.....",  //
        "......lmmmd.....",  //
        "......lmmmmd....",  //
        ".....lmmmmmdd...",  //
        ".....tttttttT...",  //
        "....lmmmmmmmdd..",  //
        ".lmmmmmmmmmmmmd.",  //
        "..dddddddddddd..",  //
    },
    // 2: the starry cone with a broad band and no brim.
    {
        "................",  //
        ".......lmd......",  //
        ".......lmd......",  //
        "......lmmmd.....",  //
        "......lmsmd.....",  //
        ".....lmsssmd....",  //
        ".....lmmsmmd....",  //
        "....lmmmmmmmd...",  //
        "....lmmmmmmmd...",  //
        "...lmmmmmsmmmd..",  //
        "...tttttttttttT.",  //
        "...tttttttttttT.",  //
        "...dddddddddddd.",  //
    },
    // 3: the wide-brimmed traveller's hat with a buckle.
    {
        "................",  //
        "................",  //
        "................",  //
        "................",  //
        ".......lmd......",  //
        "......lmmmd.....",  //
        ".....lmmmmmd....",  //
        ".....lmmmmmdd...",  //
        "....ttttsstttT..",  //
        "....ttttsstttT..",  //
        "..lmmmmmmmmmmmd.",  //
        ".lmmmmmmmmmmmmmd",  //
        "..dddddddddddd..",  //
    },
    // 4: the hood, open round the face.
    {
        "................",  //
        "................",  //
        "................",  //
        "........m.......",  //
        ".......lmd......",  //
        "......lmmmd.....",  //
        ".....lmmmmmd....",  //
        "....lmmmmmmmd...",  //
        "...lmmmmmmmmmd..",  //
        "...lmmmmmmmmmd..",  //
        "..lmmmmmmmmmmmd.",  //
        "..lmmdddddddmmd.",  //
        "..lmd.......lmd.",  //
        "..lmd.......lmd.",  //
        "..ttT.......ttT.",  //
    },
    // 5: the turban with a jewel and a plume.
    {
        "................",  //
        "................",  //
        "................",  //
        "..........pp....",  //
        ".........pP.....",  //
        "........pP......",  //
        "......lmmmd.....",  //
        ".....lmmmmmd....",  //
        "....lmtmmmtmd...",  //
        "...lmmmtjtmmmd..",  //
        "...lmtmjJjmtmd..",  //
        "...lmmmtjtmmmd..",  //
        "....dddddddddd..",  //
    },
};

// Bands of the sheet, top to bottom. No colour is red or blue: on the board a
// red or blue hat would pass for a team sign.
constexpr Rgb kHatColours[] = {
    hex(0xE6AA1E), hex(0xE6D232), hex(0xA0D23C), hex(0x3CAA46), hex(0x1E6E3C), hex(0x28A096),
    hex(0x8CDCB4), hex(0x8C3CD2), hex(0x5A2878), hex(0xB43CB4), hex(0xF0C8D2), hex(0x8C7841),
    hex(0x8C8C8C), hex(0x2D2D32), hex(0xE6E6DC), hex(0x787D2D),
};

Image hat(int shape, Rgb colour) {
    Image img(wizard::kHatWidth, wizard::kHatBand, kKeyRed);
    const Ramp r = ramp(colour);
    const bool light = colour.r + colour.g + colour.b > 3 * 150;
    const Rgb trim = light ? hex(0x5A3C64) : hex(0xE6BE46);
    stamp(img, 0, 1, kShapes[shape],
          {{'l', r.light},
           {'m', r.mid},
           {'d', r.dark},
           {'t', trim},
           {'T', scaled(trim, 0.7)},
           {'s', hex(0xFAF0A0)},
           {'p', hex(0xF0F0E6)},
           {'P', hex(0xB4B4AA)},
           {'j', hex(0x32C878)},
           {'J', hex(0xC8FFDC)}});
    outline(img, kKeyRed, wizard::kInk, false, 2, wizard::kHatBand);
    return img;
}

}  // namespace

void add_hats(Catalogue& out) {
    Image sheet(96, 257, kKeyRed);
    for (int c = 0; c < 16; ++c)
        for (int shape = 0; shape < 6; ++shape)
            sheet.draw(hat(shape, kHatColours[c]), wizard::kHatWidth * shape, wizard::kHatBand * c);
    out.add("sprites/cappelli.png", sheet, kKeyRed);
}

}  // namespace zv::art
