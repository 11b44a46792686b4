// The robes (abiti_0): five poses side by side, seven robe colours one under
// the other. Each frame is the robe's body, the sleeve of the staff arm and the
// free arm, whose place tells the pose.
#include "draw.h"
#include "families.h"
#include "wizard_layout.h"

namespace zv::art {

namespace {

// The same for every pose; the V of the collar lets the beard show.
const PixelMap kBodyOfRobe = {
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "..........tt......tt............",  //
    ".........lmmm....mmmd...........",  //
    ".........lmmmm..mmmmd...........",  //
    ".........lmmmm..mmmmd...........",  //
    ".........lmmmmmmmmmmd...........",  //
    ".........lmmmmmmmmmmd...........",  //
    ".........lmmmmmmmmmmd...........",  //
    ".........lmmmmmmmmmdd...........",  //
    ".........ttttttttttTT...........",  //
    ".........lmmmmmdmmmdd...........",  //
    "........lmmmmmmdmmmmdd..........",  //
    "........lmmmmmmdmmmmdd..........",  //
    "........lmmmmmmdmmmmdd..........",  //
    ".......lmmmmmmmdmmmmmdd.........",  //
    ".......lmmmmmmmdmmmmmdd.........",  //
    ".......lmmmmmmmdmmmmmdd.........",  //
    ".......ttttttttttttttTT.........",  //
};

// The sleeve that reaches for the staff; the staff picture holds the hand.
const PixelMap kStaffSleeve = {
    ".....................d..........",  //
    ".....................md.........",  //
    ".....................mmd........",  //
    "......................mmd.......",  //
    "......................ttT.......",  //
};
constexpr int kStaffSleeveTop = 14;

// Free arm, one map per pose, drawn from row 4 down.
constexpr int kArmTop = 4;
const PixelMap kArms[] = {
    // 1: standing, the arm hangs by the side.
    {
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "........l.......................",  //
        ".......lmd......................",  //
        ".......lmd......................",  //
        "......lmmd......................",  //
        "......lmmd......................",  //
        "......lmmd......................",  //
        "......tttT......................",  //
        "......sssS......................",  //
        ".......sS.......................",  //
    },
    // 2: launching, the arm thrown forward with a spark leaving the hand.
    {
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "....G...........................",  //
        "...GgG..........................",  //
        "....G.G.........................",  //
        "....ss..........................",  //
        "...sssT.........................",  //
        "....Stttl.......................",  //
        ".....lmmmd......................",  //
        "......lmmd......................",  //
        "........d.......................",  //
    },
    // 3: meditating, the hand held before the chest, a calm glow around.
    {
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        ".....a..........................",  //
        "....aAa.........................",  //
        ".....a.......................a..",  //
        "............................aAa.",  //
        ".............................a..",  //
        "........l.......................",  //
        ".......lmd......................",  //
        ".......lmmdd....................",  //
        "........lmmmtss.................",  //
        ".........dddtsS.................",  //
        ".....a..........................",  //
        "....aAa.........................",  //
        ".....a..........................",  //
        "................................",  //
        ".............................a..",  //
        "............................aAa.",  //
        ".............................a..",  //
    },
    // 4: guarding, a round shield raised before the body.
    {
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        "................................",  //
        ".........lm.....................",  //
        "........lmd.....................",  //
        "......HHHHH.....................",  //
        ".....HhhhhhH....................",  //
        "....HhhhhhhhH...................",  //
        "....HhhhthhhH...................",  //
        "....HhhttThhH...................",  //
        "....HhhhThhhH...................",  //
        "....HhhhhhhhH...................",  //
        ".....HhhhhhH....................",  //
        "......HHHHH.....................",  //
    },
    // 5: casting on itself, the arm raised high in a ring of sparks.
    {
        "......G.........................",  //
        ".....GgG...........G............",  //
        "......G...........GgG...........",  //
        "......ss...........G............",  //
        "......sS........................",  //
        "......tT........................",  //
        "......lmd.......................",  //
        "......lmd.......................",  //
        "......lmd.......................",  //
        ".......md.......................",  //
        "........d.................G.....",  //
        "..........................g.....",  //
        "................................",  //
        "................................",  //
        "....G...........................",  //
        "...GgG..........................",  //
        "....G...........................",  //
        "..........................G.....",  //
        ".........................GgG....",  //
        "..........................G.....",  //
    },
};

struct RobeColour {
    Rgb cloth;
    Rgb trim;
};

// Rows of the sheet: 0 fire, 1 sky, 2 sea, 3 dusk, 4 earth, 5 shadow, 6 dawn.
// The four schools in play (fire amber, sky silver, sea teal, earth khaki)
// keep well away from the teams' blue and red.
constexpr RobeColour kRobes[] = {
    {hex(0xE6B432), hex(0xFFF0B4)}, {hex(0xD2DCE6), hex(0xF0D250)}, {hex(0x1E8C82), hex(0xC8F0E6)},
    {hex(0x7A3CA0), hex(0xC8C8D8)}, {hex(0x7D6E37), hex(0x5A9632)}, {hex(0x3C3C46), hex(0xB4324A)},
    {hex(0xDCD8CC), hex(0xD2A032)},
};

Image robe_frame(int pose, const RobeColour& colour) {
    Image img(32, 32, kKeyMagenta);
    const Ramp cloth = ramp(colour.cloth);
    const Palette palette = {{'l', cloth.light},
                             {'m', cloth.mid},
                             {'d', cloth.dark},
                             {'t', colour.trim},
                             {'T', scaled(colour.trim, 0.7)},
                             {'s', wizard::kSkin},
                             {'S', wizard::kSkinShade},
                             {'g', hex(0xFFFAC8)},
                             {'G', hex(0xFFD24B)},
                             {'a', hex(0x78C8FF)},
                             {'A', hex(0xE6F8FF)},
                             {'h', hex(0xB4BECD)},
                             {'H', hex(0x5F6478)}};
    stamp(img, 0, 0, kBodyOfRobe, palette);
    stamp(img, 0, kStaffSleeveTop, kStaffSleeve, palette);
    stamp(img, 0, kArmTop, kArms[pose], palette);
    const Rgb glow[] = {palette.at('g'), palette.at('G'), palette.at('a'), palette.at('A')};
    // Outline the cloth, the hand and the shield, not the sparks.
    Image cloth_only = img;
    for (const Rgb c : glow) recolour(cloth_only, c, kKeyMagenta);
    outline(cloth_only, kKeyMagenta, wizard::kInk);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (img.at(x, y) == kKeyMagenta && cloth_only.at(x, y) == wizard::kInk)
                img.set(x, y, wizard::kInk);
    return img;
}

}  // namespace

void add_robes(Catalogue& out) {
    Image sheet(164, 224, kKeyMagenta);
    for (int row = 0; row < 7; ++row)
        for (int pose = 0; pose < 5; ++pose)
            sheet.draw(robe_frame(pose, kRobes[row]), 32 * pose, 32 * row);
    out.add("sprites/abiti_0.png", sheet, kKeyMagenta);
}

}  // namespace zv::art
