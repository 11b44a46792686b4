// The three projectiles, 11 x 11: the basic magic bolt, the fire arrow's
// fireball and the magic stone; each round, with a dark rim to show on any floor.
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

Image bolt() {
    Image img(11, 11, kKeyRed);
    disc(img, {5.5, 5.5}, 5.4, hex(0x6428B4));
    disc(img, {5.5, 5.5}, 4.0, hex(0xB464FF));
    disc(img, {5.5, 5.5}, 2.4, hex(0xF0D2FF));
    img.set(5, 5, hex(0xFFFFFF));
    return img;
}

// A round fireball: the game never turns a projectile, so it has no front.
Image fire_ball() {
    Image img(11, 11, kKeyRed);
    disc(img, {5.5, 5.5}, 5.5, hex(0x3C1408));
    disc(img, {5.5, 5.5}, 4.4, hex(0xE6500F));
    disc(img, {5.5, 5.5}, 3.2, hex(0xFFA028));
    disc(img, {5.5, 5.5}, 1.9, hex(0xFFE678));
    disc(img, {5.5, 5.5}, 0.9, hex(0xFFFAE6));
    return img;
}

// A rock in the green glow of its spell icon.
Image stone() {
    Image img(11, 11, kKeyRed);
    disc(img, {5.5, 5.5}, 5.5, hex(0x0F3219));
    disc(img, {5.5, 5.5}, 4.5, hex(0x50D278));
    disc(img, {5.5, 5.5}, 3.4, hex(0x7D7364));
    ellipse(img, {5.5, 4.8}, 2.2, 1.4, hex(0xAFA591));
    img.set(5, 4, hex(0xD2C8B4));
    return img;
}

}  // namespace

void add_projectiles(Catalogue& out) {
    out.add("sprites/att_magico.png", bolt(), kKeyRed);
    out.add("sprites/freccia_fuoco.png", fire_ball(), kKeyRed);
    out.add("sprites/pietra.png", stone(), kKeyRed);
}

}  // namespace zv::art
