// The wizard's body (aniOmino): head, beard and boots. The robe, hat and staff
// are drawn over it, so only what shows between them is drawn here.
#include "draw.h"
#include "families.h"
#include "wizard_layout.h"

namespace zv::art {

namespace {

// Letters map through body_palette: s and S are skin and its shade, e the eyes, h/H the hair at
// the sides of the face, w/W the beard, and b/B the boots. '.' has no palette entry. Rows 16 to 28
// stay empty because the robe covers them.
const PixelMap kBody = {
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "............ssssss..............",  //
    "...........ssssssss.............",  //
    "..........hssssssssH............",  //
    "..........hssssssssH............",  //
    "..........hsseSSesSH............",  //
    "..........hsssssssSH............",  //
    "...........swwwwwwS.............",  //
    "...........wwwWwwwW.............",  //
    "...........wwwwwwwW.............",  //
    "............wwwwwW..............",  //
    ".............wwwW...............",  //
    "..............wW................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "..........bBbb..bBbb............",  //
    ".........bbbbb..bbbbb...........",  //
    "................................",  //
};

// Lying on his back, hat knocked off, staff broken, his spirit rising. The
// robe is cut by a belt and an arm so it cannot pass for a log.
const PixelMap kFallen = {
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "...................gg...........",  //
    "..................gGGg..........",  //
    "...m..............gGGg..........",  //
    "..lmd..............gg...........",  //
    "..lmmd............g.............",  //
    ".lmmmdd...........g.............",  //
    "tttttttt.......................",   //
    "...............................",   //
    ".......hhhhh.................bb.",  //
    "......hsssssh..rrrrtrrrrrrr..bBb",  //
    "......hsxSxsh.wrrrrtrrrrrrrRbbbb",  //
    "......hsssssSwwwrssstrrrrrrRbbb.",  //
    "......hsxSxsh.wrrrrtrrrrrrrRbbbb",  //
    "......hsssssh..rrrrtrrrrrrRR.bBb",  //
    ".......hhhhh...RRRRRRRRRRRRR..bb",  //
    "................................",  //
    "..........qqq.........qqq.......",  //
    "............qqqq.....qq.........",  //
    "................................",  //
    "................................",  //
    "................................",  //
};

// Colours that vary between wizard variants; every other colour in the palette is fixed.
struct Look {
    Rgb skin;
    Rgb beard;
};

// Capital letters are shaded copies of their lowercase colour (skin scaled by 0.82, hair by 0.8),
// and the beard colour serves both the side hair and the beard.
Palette body_palette(Look look) {
    return {{'s', look.skin},
            {'S', scaled(look.skin, 0.82)},
            {'e', hex(0x281E28)},
            {'h', look.beard},
            {'H', scaled(look.beard, 0.8)},
            {'w', look.beard},
            {'W', scaled(look.beard, 0.8)},
            {'b', hex(0x463020)},
            {'B', hex(0x6E4B32)}};
}

// Starts from an all-key cell so untouched pixels stay background, stamps the map at the top-left
// corner, then edges the figure in the shared ink colour.
Image body(Look look) {
    Image img(32, 32, kKeyRed);
    stamp(img, 0, 0, kBody, body_palette(look));
    outline(img, kKeyRed, wizard::kInk);
    return img;
}

// The body under the stone-skin spell: grey stone with cracks, and a shell of
// rough stone round the whole figure, so the robe, hat and staff drawn over it
// stand inside the stone.
Image stone_body() {
    Image img(32, 32, kKeyRed);
    const Rgb rock = hex(0xC3C8CD);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // u and v place each pixel centre on an ellipse centred at (16, 17) with half-widths
            // 13.5 and 15. Keeping d between 0.5 and 1 leaves a ring, so the middle stays key for
            // the body. Pixel (16, 2) gives u≈0.04, v≈-0.97 and d≈0.94, so it is shell; the centre
            // pixel gives d≈0 and is not.
            const double u = (x + 0.5 - 16.0) / 13.5;
            const double v = (y + 0.5 - 17.0) / 15.0;
            const double d = u * u + v * v;
            // Halving x and y before the noise call gives the shell a coarse 2 x 2 texture.
            if (d <= 1.0 && d >= 0.5)
                img.set(x, y, scaled(rock, 0.8 + 0.25 * noise(x / 2, y / 2, 5)));
        }
    // A grey-skinned, pale-bearded body goes on top of the shell, using kKeyRed as its key.
    img.draw_keyed(body({hex(0xA8A8A0), hex(0xC8C8C0)}), 0, 0, kKeyRed);
    // Mottles every figure pixel at single-pixel scale with a different noise seed, skipping the
    // background and the ink edge so the outline from body() keeps one colour.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const Rgb c = img.at(x, y);
            if (c == kKeyRed || c == wizard::kInk) continue;
            img.set(x, y, scaled(c, 0.9 + 0.2 * noise(x, y, 7)));
        }
    const Rgb crack = hex(0x46463F);
    // Fixed crack pixels, set after the mottling so they keep one flat colour; neighbouring pairs
    // such as (12, 6) and (13, 7) form short diagonal cracks.
    for (const auto& [x, y] : {std::pair{12, 6},
                               {13, 7},
                               {17, 5},
                               {16, 11},
                               {15, 12},
                               {11, 30},
                               {4, 12},
                               {5, 13},
                               {4, 14},
                               {27, 20},
                               {26, 21},
                               {8, 28},
                               {23, 4}})
        img.set(x, y, crack);
    // Outlined again because the shell's outer edge was drawn after body() made its outline.
    outline(img, kKeyRed, wizard::kInk);
    return img;
}

Image fallen() {
    Image img(32, 32, kKeyRed);
    const Ramp robe = ramp(hex(0x8C8296));
    const Ramp hat = ramp(hex(0x5A5070));
    // 't' colours both the broken staff across row 17 and the belt cutting the robe, while the
    // robe and hat shades come from ramps of single base colours.
    stamp(img, 0, 0, kFallen,
          {{'s', hex(0xC8B4A0)},
           {'S', hex(0xA89480)},
           {'x', hex(0x3C2828)},
           {'h', hex(0xDCDCD4)},
           {'w', hex(0xDCDCD4)},
           {'r', robe.mid},
           {'R', robe.dark},
           {'l', hat.light},
           {'m', hat.mid},
           {'d', hat.dark},
           {'t', hex(0xB49650)},
           {'b', hex(0x463020)},
           {'B', hex(0x6E4B32)},
           {'q', hex(0x7A5632)},
           {'g', hex(0xD2E6F0)},
           {'G', hex(0xF5FAFF)}});
    outline(img, kKeyRed, wizard::kInk);
    return img;
}

}  // namespace

// Six looks become aniOmino_0 to aniOmino_5 in array order, with the game's wizard first at index
// 0; the fallen and stone figures follow as 6 and 7 and do not depend on any look.
void add_wizard_bodies(Catalogue& out) {
    const Look kLooks[] = {
        {wizard::kSkin, hex(0xECE8E0)},  // the wizard of the game
        {hex(0x8C5A3C), hex(0xE6E2DA)},  // the rest are spare looks
        {hex(0x96B45A), hex(0x5A4632)},  //
        {hex(0xF6D8C0), hex(0xE6C864)},  //
        {wizard::kSkin, hex(0x8C5A32)},  //
        {hex(0xC89670), hex(0x32282A)},  //
    };
    int k = 0;
    for (const Look& look : kLooks)
        out.add("sprites/aniOmino_" + std::to_string(k++) + ".png", body(look), kKeyRed);
    out.add("sprites/aniOmino_6.png", fallen(), kKeyRed);
    out.add("sprites/aniOmino_7.png", stone_body(), kKeyRed);
}

}  // namespace zv::art
