// The party screen's three inventory pictures, 64 x 64: a hat, a robe and a
// staff lying on parchment, in the style of the wizard's own sheets.
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

Image parchment() {
    Image img(64, 64, hex(0xE6D2A5));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.set(x, y, scaled(hex(0xE6D2A5), 0.92 + 0.1 * noise(x / 3, y / 3, 61)));
    for (int i = 0; i < 64; ++i) {
        img.set(i, 0, hex(0x6E4B28));
        img.set(0, i, hex(0x6E4B28));
        img.set(i, 63, hex(0x6E4B28));
        img.set(63, i, hex(0x6E4B28));
        img.set(i, 1, hex(0xB48C5A));
        img.set(1, i, hex(0xB48C5A));
        img.set(i, 62, hex(0xB48C5A));
        img.set(62, i, hex(0xB48C5A));
    }
    return img;
}

// Lays a keyed piece of a sheet on the parchment, enlarged.
Image on_parchment(const Image& sheet, int sx, int sy, int w, int h, Rgb key, int scale, int dx,
                   int dy) {
    Image img = parchment();
    Image piece(w, h, key);
    piece.draw_keyed(sheet, sx, sy, w, h, 0, 0, key);
    img.draw_keyed(piece.scaled_up(scale), dx, dy, key);
    return img;
}

}  // namespace

void add_inventory(Catalogue& out) {
    const Image& hats = out.get("sprites/cappelli.png").image;
    const Image& robes = out.get("sprites/abiti_0.png").image;
    const Image& staves = out.get("sprites/mano.png").image;
    out.add("screens/inventario_cappello.png",
            on_parchment(hats, 0, 16 * 9 + 1, 16, 15, kKeyRed, 3, 8, 10));
    out.add("screens/inventario_vestito.png",
            on_parchment(robes, 0, 32 * 3 + 12, 32, 18, kKeyMagenta, 2, -2, 14));
    out.add("screens/inventario_staffa.png",
            on_parchment(staves, 32 * 1 + 20, 0, 10, 32, kKeyRed, 2, 14, 0));
}

}  // namespace zv::art
