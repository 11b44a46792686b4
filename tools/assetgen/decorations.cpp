// The decorations (addobbo): nine small things lying on the floor, frames 1..9
// (frame 0 is never drawn). The game lifts them 4 px, so they stand on the slab.
// They are harmless, and look it: soft colours, no bones, no warning hues.
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

// Edge colour for every decoration, passed to outline once per frame.
constexpr Rgb kInk = hex(0x1A1612);

// The nine maps in frame order: entry d - 1 is frame d, so reordering them moves pictures between
// frames. Each is 24 columns wide and 9 to 12 rows tall.
const PixelMap kPictures[] = {
    // 1 stones
    {
        "..........lllm..........",  //
        "........llmmmmmd........",  //
        ".......lmmmmmmmmd.......",  //
        "......lmmmmmmmmmdd......",  //
        "......lmmmmmmmmmddd.....",  //
        ".....llmmmmmmmmmddd.....",  //
        "..lm.lmmmmmmmmmdddd.lmd.",  //
        ".lmmdlmmmmmmmmddddd.mdd.",  //
        ".mmdd.ddmmmmddddddd..d..",  //
        "..dd...ddddddddddd......",  //
    },
    // 2 grass
    {
        "...........g............",  //
        "......g....G.....g......",  //
        "......G...gG....gG......",  //
        "...g..Gg..GG...gG...g...",  //
        "...Gg.GG.gGG..gGG..gG...",  //
        "....GgGGgGGGg.GG.gGG....",  //
        ".g..GGGGGGGGGgGGgGG..g..",  //
        "..GgGGGGGGGGGGGGGGGgG...",  //
        "...GGGGGGGGGGGGGGGGGG...",  //
    },
    // 3 a glazed clay pot
    {
        "........kkkkkk..........",  //
        ".......kjjjjjjk.........",  //
        "........kJJJJk..........",  //
        "........kjjjjk..........",  //
        "......kjjjjjjjjk........",  //
        ".....kjhjjjjjjjJk.......",  //
        "....kjhhjjjjjjjjJk......",  //
        "....kjhjjjjjjjjjJk......",  //
        "....kjjjjjjjjjjJJk......",  //
        ".....kjjjjjjjjJJk.......",  //
        "......kJJJJJJJJk........",  //
        ".......kkkkkkkk.........",  //
    },
    // 4 mushrooms
    {
        ".......rrrrr............",  //
        ".....rrwwrrrrr..........",  //
        "....rrwwrrrrwrr.........",  //
        "...rrrrrrrrrwwrR........",  //
        "...rwrrrrwrrrrrR...rrr..",  //
        "...RRRRRRRRRRRRR..rwrrr.",  //
        "......sssss.......RRRRR.",  //
        "......sssSS.........sS..",  //
        "......sssSS.........sS..",  //
        "......sssSS.........sS..",  //
    },
    // 5 crystals
    {
        "...........cC...........",  //
        "..........cCCe..........",  //
        "..........cCCe..........",  //
        ".........ccCCeD.........",  //
        ".........cCCCeD....c....",  //
        "....c....cCCCeD...cC....",  //
        "...cCe...cCCCeD..cCCe...",  //
        "...cCeD..cCCCeD..cCCe...",  //
        "..ccCeD.ccCCCeDD.cCCeD..",  //
        "..cCCeD.cCCCCeeD.cCCeD..",  //
        ".dddddddddddddddddddddd.",  //
    },
    // 6 flowers
    {
        "......y.........p.......",  //
        ".....yYy.......pPp......",  //
        "....yYoYy.....pPwPp.....",  //
        ".....yYy.......pPp......",  //
        "......G...y.....G.......",  //
        "......G..yoy....G.......",  //
        "......Gg..y....gG.......",  //
        ".....gG...G....G........",  //
        "......G...G...GG........",  //
        "......GG.gG..GG.........",  //
        ".......GGGGGGG..........",  //
    },
    // 7 bush
    {
        "..........gggg..........",  //
        ".......ggggGgggg........",  //
        "......gggGggggGggg......",  //
        ".....ggGgggggggggGg.....",  //
        "....gggggoggGgggoggg....",  //
        "....gGgggggggggggggGg...",  //
        "...ggggGgggogggggGggg...",  //
        "...gGgggggggggGgggggG...",  //
        "....GGgggGggggggGGGG....",  //
        ".....GGGGGGGGGGGGGG.....",  //
    },
    // 8 stump
    {
        ".......tttttttt.........",  //
        "......tTTTTTTTTt........",  //
        "......tTtTTTTtTt........",  //
        "......tTTtttTTTt........",  //
        "......wtttttttttw.......",  //
        "......wWwwWwwWwwW.......",  //
        "......wWwwWwwWwwW.......",  //
        "......wWwwWwwWwwW.......",  //
        "......wWwwWwwWwwW.......",  //
        ".....wwWwwWwwWwwWw......",  //
        "....ww..WW....WW..ww....",  //
    },
    // 9 a small barrel
    {
        "......twwwwwwwwwt.......",  //
        ".....wWwwWwwWwwWww......",  //
        ".....iiiiiiiiiiiiI......",  //
        "....wwWwwWwwWwwWwww.....",  //
        "....wwWwwWwwWwwWwWw.....",  //
        "....wwWwwWwwWwwWwWw.....",  //
        "....iiiiiiiiiiiiiiI.....",  //
        "....wwWwwWwwWwwWwWw.....",  //
        ".....wWwwWwwWwwWwW......",  //
        ".....iiiiiiiiiiiiI......",  //
        "......wWwwWwwWwwW.......",  //
    },
};

// Each picture ends on this row of its frame, so it stands on the slab.
constexpr int kGround = 28;

}  // namespace

void add_decorations(Catalogue& out) {
    // One palette serves all nine maps, and letters are shared between pictures. For example, 'w'
    // and 'W' colour both the stump and the barrel, and 'G' colours the grass, the flowers and the
    // bush, so changing one entry changes several decorations.
    const Palette palette = {
        {'l', hex(0xB4B4AA)}, {'m', hex(0x8C8C84)}, {'d', hex(0x5A5A55)}, {'g', hex(0x5AB446)},
        {'G', hex(0x2D7832)}, {'k', hex(0x322828)}, {'r', hex(0xB4966E)}, {'R', hex(0x82694B)},
        {'w', hex(0x8C6441)}, {'W', hex(0x5A3C23)}, {'s', hex(0xF0E6C8)}, {'S', hex(0xC8BEA0)},
        {'c', hex(0xB4F0FF)}, {'C', hex(0x64B4F0)}, {'D', hex(0x3C64C8)}, {'e', hex(0x4682DC)},
        {'y', hex(0xF5EBB4)}, {'o', hex(0xC8A064)}, {'p', hex(0xC8A0F5)}, {'P', hex(0xFFF0C8)},
        {'t', hex(0xD2AA78)}, {'T', hex(0xA07850)}, {'j', hex(0x6E9687)}, {'J', hex(0x4B6E64)},
        {'h', hex(0xB4D2C3)}, {'i', hex(0x8C8C96)}, {'I', hex(0x5A5A64)},
    };
    // 320 = 10 x 32: ten frames side by side, all key red at first. Frame 0, x 0 to 31, gets no
    // picture and stays key.
    Image sheet(320, 32, kKeyRed);
    for (int d = 1; d <= 9; ++d) {
        // Each picture gets its own key-red 32 x 32 frame, so the outline below works on that
        // picture alone, not its neighbours on the sheet.
        Image frame(32, 32, kKeyRed);
        const PixelMap& picture = kPictures[d - 1];
        // Placed at column 4, so 24 columns fill x 4 to 27. The top row is kGround minus the
        // height, so every picture ends on row 27: the pot's 12 rows take rows 16 to 27, and the
        // grass's 9 rows take 19 to 27. Rows 28 to 31 stay key.
        stamp(frame, 4, kGround - static_cast<int>(picture.size()), picture, palette);
        // Runs after the stamp, on this single frame.
        outline(frame, kKeyRed, kInk);
        // Frame d goes to x = 32 d, so frame 9 fills x 288 to 319, the sheet's last column. The
        // frame's background is the same key red as the sheet, so a plain draw leaves the key
        // intact around each picture.
        sheet.draw(frame, 32 * d, 0);
    }
    // Registered with kKeyRed, so the contact sheet's shown() leaves the red background and the
    // empty frame 0 out.
    out.add("sprites/addobbo.png", sheet, kKeyRed);
}

}  // namespace zv::art
