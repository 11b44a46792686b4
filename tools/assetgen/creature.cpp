// The summoned creature (evocazione): a small rock golem with glowing eyes.
#include "draw.h"
#include "families.h"

namespace zv::art {

void addCreature(Catalogue& out) {
    Image img(32, 32, kMagentaKey);
    stamp(img, 0, 0,
          {
              "................................",  //
              "................................",  //
              "................................",  //
              "................................",  //
              "................................",  //
              "................................",  //
              "............lllmm...............",  //
              "...........lmmmmmd..............",  //
              "...........mEEmEEd..............",  //
              "...........mmmmmmd..............",  //
              "......llm..ldkkkdd..lmm.........",  //
              ".....lmmmd.lmmmmmd.lmmmd........",  //
              ".....lmmmdlllmmmmmmdmmmd........",  //
              "......mmdlmmmmmmmmmmdmd.........",  //
              "......mmdlmmmgmmmmmmddd.........",  //
              "......ddllmmmmmmgmmmmdd.........",  //
              ".....lmd.lmmmmmmmmmmd.lmd.......",  //
              ".....lmd.lmmgmmmmmmmd.lmd.......",  //
              ".....ldd.lmmmmmmmgmmd.mdd.......",  //
              ".....mmd..dddmmmmddd..mmd.......",  //
              "..........lmmd..lmmd............",  //
              "..........lmmd..lmmd............",  //
              ".........lmmmd..lmmmd...........",  //
              ".........ddddd..ddddd...........",  //
          },
          {{'l', hex(0xAAA08C)},
           {'m', hex(0x7E745F)},
           {'d', hex(0x4E4638)},
           {'k', hex(0x2A2420)},
           {'g', hex(0x50C85A)},
           {'E', hex(0x9BFF78)}});
    outline(img, kMagentaKey, hex(0x16140F));
    out.add("sprites/evocazione.png", img, kMagentaKey);
}

}  // namespace zv::art
