// Tiles of one plain colour: the void, the light and highlight overlays and the
// smoke colours. The game copies or blends a corner of them.
#include "families.h"

namespace zv::art {

void add_solid_tiles(Catalogue& out) {
    out.add("sprites/P0.png", Image(32, 32, hex(0x000000)));
    out.add("sprites/luce.png", Image(32, 32, hex(0xFFFFFF)));
    out.add("sprites/passo.png", Image(32, 32, hex(0x0000FF)));
    out.add("sprites/pugno.png", Image(32, 32, hex(0xFF8000)));
    const Rgb kSmoke[] = {hex(0xFFFFFF), hex(0xFFFF00), hex(0xFF8000), hex(0xFF0000),
                          hex(0x00FF00), hex(0x8080FF), hex(0x404040)};
    int k = 0;
    for (const Rgb c : kSmoke)
        out.add("sprites/fumo_" + std::to_string(k++) + ".png", Image(32, 32, c));
}

}  // namespace zv::art
