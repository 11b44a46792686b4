// The decorations (addobbo): nine small things lying on the floor, frames 1..9
// (frame 0 is never drawn). The game lifts them 4 px, so they stand on the slab.
#include "draw.h"
#include "families.h"

namespace zv::art {

namespace {

constexpr Rgb kInk = hex(0x1A1612);

const PixelMap kPictures[] = {
    // 1 stones
    {
        "................................",  //
        "..........llm...................",  //
        ".........lmmmd..................",  //
        "........lmmmmdd.................",  //
        "........lmmmmdd......lm.........",  //
        ".....lm.mmmmddd.....lmmd........",  //
        "....lmmd.dddddd.....mmdd........",  //
        "....mmdd.............dd.........",  //
        ".....dd.........................",  //
    },
    // 2 grass
    {
        "................................",  //
        "..............g.................",  //
        "........g.....G...g.............",  //
        "........G.g..gG..gG.............",  //
        ".........GG..GG.gG..g...........",  //
        "......g..GG.gGG.G..gG...........",  //
        ".......GgGGgGGGgGGgG............",  //
        "........GGGGGGGGGGG.............",  //
    },
    // 3 bones
    {
        "................................",  //
        "...........bbbb.................",  //
        "..........bbbbbb................",  //
        "..........bkbbkb................",  //
        "..........bbbbbB................",  //
        "...........bkbB....b.......b....",  //
        "............BB.....bb.....bb....",  //
        "....b..b............bbbbbbb.....",  //
        "....bbbbbbbbbb.....bb.....bb....",  //
        ".....b......bb.....b.......b....",  //
    },
    // 4 mushrooms
    {
        "................................",  //
        ".........rrrr...................",  //
        ".......rrwrrrr..................",  //
        "......rrrrrrwrR.................",  //
        "......rwrrrrrrR.....rrr.........",  //
        "......RRRRRRRRR....rwrrR........",  //
        "..........ss.......RRRRR........",  //
        "..........sS.........sS.........",  //
        "..........sS.........sS.........",  //
    },
    // 5 crystals
    {
        "...........c....................",  //
        "..........cC....................",  //
        "..........cCD...................",  //
        "..........cCD...c...............",  //
        ".........ccCD..cC...............",  //
        "....c....cCCD..cCD..............",  //
        "...cCD...cCCD.cCCD..............",  //
        "...cCD...cCCD.cCDD..............",  //
        "..dddddddddddddddd..............",  //
    },
    // 6 flowers
    {
        "................................",  //
        "........y..........p............",  //
        ".......yoy........pPp...........",  //
        "........y....y.....p............",  //
        "........G...yoy....G............",  //
        "........G....y.....G............",  //
        ".......gG....G....gG............",  //
        "........GG...G...GG.............",  //
        ".........GGgGGGgGG..............",  //
    },
    // 7 bush
    {
        "................................",  //
        "..........gggg..................",  //
        "........gggGgggg................",  //
        ".......gggGgggGgg...............",  //
        "......ggGgggbgggGgg.............",  //
        "......gGggGgggggGGg.............",  //
        ".......GGgggGggGGGG.............",  //
        "........GGGGGGGGGG..............",  //
    },
    // 8 stump
    {
        "................................",  //
        "..........tttttt................",  //
        ".........tTTTTTTt...............",  //
        ".........tTtTTtTt...............",  //
        ".........wtttttttw..............",  //
        ".........wWwwWwwWw..............",  //
        ".........wWwwWwwWw..............",  //
        "........wwWwwWwwWww.............",  //
        ".......ww.WW...WW..ww...........",  //
    },
    // 9 broken column
    {
        "..........llmm..................",  //
        "..........lm.md.................",  //
        ".........lmmmmdd................",  //
        ".........lmmmmdd................",  //
        ".........lmmmmdd................",  //
        ".........lmmmmdd................",  //
        ".........lmmmmdd.....lm.........",  //
        "........llmmmmddd...lmmd........",  //
        "........ddddddddd...ddd.........",  //
    },
};

// How far down the frame each picture is drawn, so it stands on the slab.
constexpr int kTop[] = {14, 15, 12, 12, 11, 12, 14, 14, 10};

}  // namespace

void addDecorations(Catalogue& out) {
    const Palette palette = {
        {'l', hex(0xB4B4AA)}, {'m', hex(0x8C8C84)}, {'d', hex(0x5A5A55)}, {'g', hex(0x5AB446)},
        {'G', hex(0x2D7832)}, {'b', hex(0xEBE6D2)}, {'B', hex(0xB4AA96)}, {'k', hex(0x322828)},
        {'r', hex(0xC83232)}, {'R', hex(0x8C1E1E)}, {'w', hex(0x8C6441)}, {'W', hex(0x5A3C23)},
        {'s', hex(0xF0E6C8)}, {'S', hex(0xC8BEA0)}, {'c', hex(0xB4F0FF)}, {'C', hex(0x64B4F0)},
        {'D', hex(0x3C64C8)}, {'y', hex(0xFADC3C)}, {'o', hex(0xE68C1E)}, {'p', hex(0xC8A0F5)},
        {'P', hex(0xFFF0C8)}, {'t', hex(0xD2AA78)}, {'T', hex(0xA07850)},
    };
    Image sheet(320, 32, kRedKey);
    for (int d = 1; d <= 9; ++d) {
        Image frame(32, 32, kRedKey);
        stamp(frame, 0, kTop[d - 1], kPictures[d - 1], palette);
        outline(frame, kRedKey, kInk);
        sheet.draw(frame, 32 * d, 0);
    }
    out.add("sprites/addobbo.png", sheet, kRedKey);
}

}  // namespace zv::art
