// The program's icon, 64 x 64: the wizard's head and hat on a round seal.
#include "draw.h"
#include "families.h"

namespace zv::art {

void add_app_icon(Catalogue& out) {
    Image img(64, 64, hex(0x19163C));
    disc(img, {32, 32}, 31, hex(0xE6B432));
    disc(img, {32, 32}, 28.5, hex(0x2D2864));
    Image head(32, 32, kKeyRed);
    head.draw_keyed(out.get("sprites/aniOmino_0.png").image, 0, 6, kKeyRed);
    head.draw_keyed(out.get("sprites/abiti_0.png").image, 0, 0, 32, 32, 0, 6, kKeyMagenta);
    head.draw_keyed(out.get("sprites/cappelli.png").image, 0, 16 * 7, 16, 17, 7, 0, kKeyRed);
    img.draw_keyed(head.cropped(4, 0, 24, 26).scaled_up(2), 8, 6, kKeyRed);
    out.add("screens/app_icon.png", img);
}

}  // namespace zv::art
