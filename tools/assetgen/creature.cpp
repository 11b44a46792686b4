// The summoned creature (evocazione): a mossy stone golem with glowing eyes,
// in greens that no floor has. The game draws it 16 px above its cell, so its
// feet stand on the frame's last rows, level with a wizard's.
#include "draw.h"
#include "families.h"

namespace zv::art {

void add_creature(Catalogue& out) {
    // The frame starts as key magenta, the same colour passed as the key when the sprite is added
    // below. Background pixels left untouched are therefore the ones a keyed draw leaves out.
    Image img(32, 32, kKeyMagenta);
    // The map is 32 columns by 31 rows stamped at (0, 0). It covers rows 0 to 30, so the feet's
    // 'd' row is row 30 and row 31 stays key. 'E' appears only in the eye row, index 6, and 'g' is
    // the brightest green.
    stamp(img, 0, 0,
          {
              "................................",  //
              "................................",  //
              "................................",  //
              "................................",  //
              "............lllmm...............",  //
              "...........lmmmmmd..............",  //
              "...........mEEmEEd..............",  //
              "...........mmmmmmd..............",  //
              "...........ldkkkdd..............",  //
              "......llm..lmmmmmd..lmm.........",  //
              ".....lmmmdlllmmmmmmdlmmmd.......",  //
              ".....lmmmlmmmmmmmmmmdmmmd.......",  //
              ".....lmmdlmmmgmmmmmmmdmmd.......",  //
              "......mmdlmmmmgggmmmmdddd.......",  //
              "......mmdlmmmmmgmmmmmdd.........",  //
              ".....lmd.lmmmmmmmmmmmd.lmd......",  //
              ".....lmd.lmmgmmmmmmmmd.lmd......",  //
              ".....lmd.lmmmmmmmmgmmd.lmd......",  //
              ".....ldd.lmmmmmmmmmmmd.mdd......",  //
              ".....mmd.lmmmmmmmmmmmd.mmd......",  //
              "....lmmmd.dddmmmmmddd.lmmmd.....",  //
              "....ddddd.lmmmd.lmmmd.ddddd.....",  //
              "..........lmmmd.lmmmd...........",  //
              "..........lmmmd.lmmmd...........",  //
              "..........lmmmd.lmmmd...........",  //
              "..........lmmd...lmmd...........",  //
              "..........lmmd...lmmd...........",  //
              ".........lmmmd...lmmmd..........",  //
              ".........lmmmd...lmmmd..........",  //
              "........lmmmmd...lmmmmd.........",  //
              "........dddddd...dddddd.........",  //
          },
          {{'l', hex(0x8CC878)},
           {'m', hex(0x4B7846)},
           {'d', hex(0x2D4628)},
           {'k', hex(0x1E2819)},
           {'g', hex(0x9BFF78)},
           {'E', hex(0xE6FF8C)}});
    // Outlined after the stamp, so the edge follows the finished figure. The key colour passed is
    // the background the frame started from.
    outline(img, kKeyMagenta, hex(0x10160E));
    // Stored with its key so the contact sheet's shown() draws it keyed, as the game shows it.
    out.add("sprites/evocazione.png", img, kKeyMagenta);
}

}  // namespace zv::art
