// The three projectiles, 11 x 11: the basic magic bolt, the fire arrow and the
// magic stone.
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

Image bolt() {
    Image img(11, 11, kRedKey);
    disc(img, {5.5, 5.5}, 5.4, hex(0x6428B4));
    disc(img, {5.5, 5.5}, 4.0, hex(0xB464FF));
    disc(img, {5.5, 5.5}, 2.4, hex(0xF0D2FF));
    img.set(5, 5, hex(0xFFFFFF));
    return img;
}

Image fireArrow() {
    Image img(11, 11, kRedKey);
    stamp(img, 0, 0,
          {
              "...........",  //
              "..y....o...",  //
              "...yo.oOo..",  //
              ".y.oOOOYOo.",  //
              "..oOYYYWYOo",  //
              "yoOYWWWWWYo",  //
              "..oOYYYWYOo",  //
              ".y.oOOOYOo.",  //
              "...yo.oOo..",  //
              "..y....o...",  //
              "...........",  //
          },
          {{'y', hex(0xFFC83C)},
           {'o', hex(0xD24614)},
           {'O', hex(0xF58C1E)},
           {'Y', hex(0xFFD250)},
           {'W', hex(0xFFF8D2)}});
    return img;
}

Image stone() {
    Image img(11, 11, kRedKey);
    stamp(img, 0, 0,
          {
              "...........",  //
              "...kkkk....",  //
              "..klllmk...",  //
              ".kllmmmmk..",  //
              ".klmmmmmdk.",  //
              "kllmmmmmddk",  //
              "kmmmmgmmddk",  //
              ".kmmmmmdddk",  //
              ".kdmmmddddk",  //
              "..kkdddddk.",  //
              "....kkkkk..",  //
          },
          {{'k', hex(0x28231E)},
           {'l', hex(0xC8BEA5)},
           {'m', hex(0x968C78)},
           {'d', hex(0x645A4B)},
           {'g', hex(0x64D278)}});
    return img;
}

}  // namespace

void addProjectiles(Catalogue& out) {
    out.add("sprites/att_magico.png", bolt(), kRedKey);
    out.add("sprites/freccia_fuoco.png", fireArrow(), kRedKey);
    out.add("sprites/pietra.png", stone(), kRedKey);
}

}  // namespace zv::art
