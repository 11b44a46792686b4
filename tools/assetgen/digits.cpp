// The floating digits, 16 x 20 each: red for damage (numeri_rossi), blue for
// mana (numeriblu). Bold, lit from above and ringed in dark so they read over
// any floor.
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

// Each digit on a 6 x 8 grid, drawn at twice the size.
const PixelMap kDigits[] = {
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "######"},
    {".####.", "##..##", "....##", "..###.", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "######", "...##.", "...##.", "...##."},
    {"######", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."},
    {".####.", "##....", "##....", "#####.", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##..."},
    {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", ".####."},
};

Image strip(Rgb colour) {
    Image sheet(160, 20, kKeyMagenta);
    const Rgb top = mixed(colour, hex(0xFFFFFF), 0.45);
    const Rgb bottom = scaled(colour, 0.75);
    for (int d = 0; d < 10; ++d) {
        Image glyph(16, 20, kKeyMagenta);
        Image mask(6, 8, kKeyMagenta);
        stamp(mask, 0, 0, kDigits[d], {{'#', colour}});
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 12; ++x)
                if (mask.at(x / 2, y / 2) != kKeyMagenta)
                    glyph.set(2 + x, 2 + y, mixed(top, bottom, y / 15.0));
        outline(glyph, kKeyMagenta, hex(0x140A14), true);
        outline(glyph, kKeyMagenta, hex(0x140A14), false);
        sheet.draw(glyph, 16 * d, 0);
    }
    return sheet;
}

}  // namespace

void add_digits(Catalogue& out) {
    out.add("sprites/numeri_rossi.png", strip(hex(0xE62828)), kKeyMagenta);
    out.add("sprites/numeriblu.png", strip(hex(0x3C78FF)), kKeyMagenta);
}

}  // namespace zv::art
