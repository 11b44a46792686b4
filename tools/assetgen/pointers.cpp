// The mouse pointers: the hand over the board and the sword of close combat.
#include "pointers.h"

#include "draw.h"

namespace zv::art {

Image pointing_hand() {
    Image img(32, 32, kPointerClear);
    stamp(img, 0, 0,
          {
              ".......kk...............",  //
              "......kwwk..............",  //
              "......kwwk..............",  //
              "......kwwk..............",  //
              "......kwwk..............",  //
              "......kwwkkk............",  //
              "......kwwkwwkkk.........",  //
              "......kwwkwwkwwkk.......",  //
              "......kwwkwwkwwkwk......",  //
              "..kkk.kwwwwwwwwkwwk.....",  //
              "..kwwkkwwwwwwwwwwwk.....",  //
              "..kwwwkwwwwwwwwwwwk.....",  //
              "...kwwwwwwwwwwwwwwk.....",  //
              "....kwwwwwwwwwwwwwk.....",  //
              "....kwwwwwwwwwwwwwk.....",  //
              ".....kwwwwwwwwwwwk......",  //
              ".....kwwwwwwwwwwwk......",  //
              "......kwwwwwwwwwk.......",  //
              "......kwwwwwwwwwk.......",  //
              "......kkkkkkkkkkk.......",  //
          },
          {{'k', hex(0x000000)}, {'w', hex(0xFFFFFF)}});
    // A little shading on the palm side of the fingers.
    for (int y = 10; y < 19; ++y) img.set(15, y, hex(0xD2D2DC));
    return img;
}

Image attack_sword() {
    Image img(32, 32, kPointerClear);
    // The blade runs from the tip at (0, 0) down to the guard.
    for (int i = 0; i < 17; ++i) {
        img.set(i, i, hex(0xFFFFFF));
        img.set(i + 1, i, hex(0xC8CDDC));
        img.set(i, i + 1, hex(0x8C91A5));
    }
    img.set(1, 0, hex(0xDCE1F0));
    const Rgb gold = hex(0xE6B432);
    const Rgb gold_dark = hex(0x9B6E19);
    thick_line(img, {13, 22}, {22, 13}, 2.6, gold);  // cross guard
    line(img, 14, 22, 22, 14, gold_dark);
    thick_line(img, {19, 19}, {25, 25}, 2.6, hex(0x6E3C1E));  // grip
    disc(img, {26.5, 26.5}, 2.2, gold);                       // pommel
    img.set(26, 26, hex(0xFFF0A0));
    outline(img, kPointerClear, hex(0x000000), false);
    img.set(0, 0, hex(0xFFFFFF));
    return img;
}

}  // namespace zv::art
