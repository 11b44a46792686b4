// The eight buttons of the action panel, 32 x 32. Bodily actions sit on
// bronze, magical ones on violet.
#include "draw.h"
#include "families.h"
#include "icon_frame.h"

namespace zv::art {

namespace {

// Face colour of five buttons: fist, shield, dash, charge and push, each passed to button() in
// add_action_buttons.
constexpr Rgb kBronze = hex(0xA0693C);
// Face colour of the meditation and bolt buttons, and the tile under the discs in
// magic_shield_button.
constexpr Rgb kViolet = hex(0x5A46A0);
// Edge colour, reached through the palette's 'k' entry. Seven of the eight maps use 'k'; the magic
// shield's map uses none.
constexpr Rgb kInk = hex(0x191219);

// One palette serves all eight symbols, so a letter means the same colour on every button. In each
// lower/upper pair, such as 'o' and 'O' or 'v' and 'V', the capital holds the darker shade, with
// lower channel values. '.' has no entry.
const Palette kPalette = {
    {'k', kInk},          {'s', hex(0xF0C8A0)}, {'S', hex(0xC8966E)}, {'w', hex(0xFFFFFF)},
    {'g', hex(0xDCDCE6)}, {'G', hex(0x9696AA)}, {'y', hex(0xFFDC3C)}, {'Y', hex(0xE6A01E)},
    {'b', hex(0x8CDCFF)}, {'B', hex(0x3C8CE6)}, {'v', hex(0xE6B4FF)}, {'V', hex(0xA050F0)},
    {'r', hex(0xC83228)}, {'o', hex(0x6E4628)}, {'O', hex(0x46281A)}, {'l', hex(0xB4F0FF)},
};

// Builds one 32 x 32 button: a bevelled tile in the face colour with the symbol stamped at (4, 4).
// Every map here is 24 columns wide, so it covers columns 4 to 27 and leaves 4 px of tile on each
// side. The maps run 16 to 18 rows, so the symbol ends on row 19 (dash), 20 (meditation, bolt) or
// 21 (fist, shield, charge, push), and the lower margin varies.
Image button(Rgb face, const PixelMap& symbol) {
    Image img = bevel_tile(32, face);
    stamp(img, 4, 4, symbol, kPalette);
    return img;
}

// Close combat.
const PixelMap kFist = {
    "........................",  //
    "........................",  //
    "........................",  //
    "......kkkkkkkkkk........",  //
    ".....kssksskssksk.......",  //
    ".....ksskssksskssk......",  //
    ".....ksskssksskssk......",  //
    ".....kSSkSSkSSkSSk......",  //
    "..kkkkkkkkkkkkkkkk......",  //
    ".kssssssssssssssssk.....",  //
    ".ksSSSSsssssssssssk.....",  //
    ".kkkkkksssssssssssk.....",  //
    ".....ksssssssssssk......",  //
    ".....kSssssssssSSk......",  //
    "......kSSSSSSSSSk.......",  //
    ".......kggggggggk.......",  //
    ".......kGGGGGGGGk.......",  //
    ".......kkkkkkkkkk.......",  //
};

// Defensive stance: a heater shield.
const PixelMap kShield = {
    "........................",  //
    "...kkkkkkkkkkkkkkkkkk...",  //
    "...kwggggggggggggGGGk...",  //
    "...kgrrrrrrgGrrrrrrGk...",  //
    "...kgrrrrrrgGrrrrrrGk...",  //
    "...kgrrrrrrgGrrrrrrGk...",  //
    "...kgggggggggGGGGGGGk...",  //
    "...kgGGGGGGgGGGGGGGGk...",  //
    "...kgrrrrrrgGrrrrrrGk...",  //
    "....kgrrrrrgGrrrrrGk....",  //
    "....kgrrrrrgGrrrrrGk....",  //
    ".....kgrrrrgGrrrrGk.....",  //
    "......kgrrrgGrrrGk......",  //
    ".......kgrrgGrrGk.......",  //
    "........kgggGGGk........",  //
    ".........kggGGk.........",  //
    "..........kGGk..........",  //
    "...........kk...........",  //
};

// Dash: a running boot and speed lines.
const PixelMap kDash = {
    "........................",  //
    "........................",  //
    "............kkkkk.......",  //
    "............kooOk.......",  //
    "............kooOk.......",  //
    "...wwww.....kooOk.......",  //
    "............kooOk.......",  //
    ".....wwwww..kooOkkk.....",  //
    "............kooooOOk....",  //
    "...wwwww...kooooooOkk...",  //
    "..........koooooooooOk..",  //
    "......www.kooooooooooOk.",  //
    "..........kggggggggggggk",  //
    "..........kkkkkkkkkkkkkk",  //
    "........................",  //
    "....ww.....ww......ww...",  //
};

// Charge: a bolt inside gathering rings.
const PixelMap kCharge = {
    "........................",  //
    ".......kkkkkkkkkk.......",  //
    ".....kkyy......yykk.....",  //
    "....kyy.....kk...yyk....",  //
    "...ky......kyk.....yk...",  //
    "..ky......kyyk......yk..",  //
    "..ky.....kyyk.......yk..",  //
    ".ky.....kyyk.........yk.",  //
    ".ky....kyyyykkkk.....yk.",  //
    ".ky...kYYYYYYYYk.....yk.",  //
    ".ky...kkkkkyyyk......yk.",  //
    ".ky......kyyyk.......yk.",  //
    "..ky.....kyyk.......yk..",  //
    "..ky....kyyk........yk..",  //
    "...ky...kyk........yk...",  //
    "....kyy.kk.......yyk....",  //
    ".....kkyy......yykk.....",  //
    ".......kkkkkkkkkk.......",  //
};

// Meditation: a figure sitting crossed-legged under a halo.
const PixelMap kMeditation = {
    "........bbbbbbbb........",  //
    "......bb........bb......",  //
    ".....b....kkkk....b.....",  //
    ".....b...kssssk...b.....",  //
    "......b..kssssk..b......",  //
    ".........kSssSk.........",  //
    "..........kssk..........",  //
    "........kkVVVVkk........",  //
    ".......kVVvvvvVVk.......",  //
    "......kVVvvvvvvVVk......",  //
    ".....kssVvvvvvvVssk.....",  //
    ".....kkkVvvvvvvVkkk.....",  //
    ".......kVVvvvvVVk.......",  //
    "....kkkVVVVVVVVVVkkk....",  //
    "...kVVVVvvvvvvvvVVVVk...",  //
    "...kVVvvvvvvvvvvvvVVk...",  //
    "....kkkkkkkkkkkkkkkk....",  //
};

// Push: a hand and a broad arrow shoving to the right.
const PixelMap kPush = {
    "........................",  //
    "........................",  //
    "..............kk........",  //
    "..............kyk.......",  //
    "..............kyyk......",  //
    "..............kyyyk.....",  //
    "...kkkkkkkkkkkkyyyyk....",  //
    "...kYYYYYYYYYYYyyyyyk...",  //
    "...kYYYYYYYYYYYyyyyyyk..",  //
    "...kYYYYYYYYYYYyyyyyyk..",  //
    "...kYYYYYYYYYYYyyyyyk...",  //
    "...kkkkkkkkkkkkyyyyk....",  //
    "..............kyyyk.....",  //
    "..............kyyk......",  //
    "..............kyk.......",  //
    "..............kk........",  //
    "........................",  //
    ".ww.ww.ww...............",  //
};

// Basic magic attack: a bolt streaking up to the right.
const PixelMap kBolt = {
    "........................",  //
    "..................kkkk..",  //
    ".................kvwwvk.",  //
    "................kvwwwwvk",  //
    "...............kVvwwwwvk",  //
    "..............kVVvvwwvk.",  //
    ".............kVVVVvvvk..",  //
    "............kVVVVVkkk...",  //
    "...........kVVVVVk......",  //
    "..........kVVVVk........",  //
    ".........kVVVk..........",  //
    "........kVVk............",  //
    ".......kVk..............",  //
    "......kk................",  //
    "....v...................",  //
    "..v......v..............",  //
    "......v.................",  //
};

// Magic shield: a glowing bubble round a rune.
const PixelMap kMagicShield = {
    "........bbbbbbbb........",  //
    "......bbllllllllbb......",  //
    ".....bll........llb.....",  //
    "....bl.....ww.....lb....",  //
    "...bl.....wwww.....lb...",  //
    "...bl....ww..ww....lb...",  //
    "..bl.....ww..ww.....lb..",  //
    "..bl......wwww......lb..",  //
    "..bl...wwwwwwwwww...lb..",  //
    "..bl...wwwwwwwwww...lb..",  //
    "..bl.......ww.......lb..",  //
    "..bl.......ww.......lb..",  //
    "...bl.....wwww.....lb...",  //
    "...bl....ww..ww....lb...",  //
    "....bl............lb....",  //
    ".....bll........llb.....",  //
    "......bbllllllllbb......",  //
    "........bbbbbbbb........",  //
};

// Built apart from button() because two blue discs go between the bevel and the stamp. The map is
// 24 x 18 placed at (4, 4), so its middle falls at about (15.5, 12.5), which matches the discs'
// centre (16, 13) rather than the tile's centre.
Image magic_shield_button() {
    Image img = bevel_tile(32, kViolet);
    // Radius 9.5 comes first and the lighter radius 7 disc goes over it, leaving a darker band
    // about 2.5 px wide round the glow. Swapping the two calls would bury the smaller disc.
    disc(img, {16, 13}, 9.5, hex(0x3C50B4));
    disc(img, {16, 13}, 7, hex(0x4664C8));
    // Stamped last, so the bubble's 'b' and 'l' rings and the white rune lie over the discs.
    stamp(img, 4, 4, kMagicShield, kPalette);
    return img;
}

}  // namespace

// Registers the eight buttons under screens/PictureN.png. The numbers in the paths don't follow
// the listing order, so a new path must be checked against these, because get returns only the
// first match. No key is passed, so each takes add's default std::nullopt and is shown unkeyed.
void add_action_buttons(Catalogue& out) {
    out.add("screens/Picture2.png", button(kBronze, kFist));
    out.add("screens/Picture5.png", button(kBronze, kShield));
    out.add("screens/Picture7.png", button(kBronze, kDash));
    out.add("screens/Picture10.png", button(kBronze, kCharge));
    out.add("screens/Picture4.png", button(kViolet, kMeditation));
    out.add("screens/Picture6.png", button(kBronze, kPush));
    out.add("screens/Picture8.png", button(kViolet, kBolt));
    // The magic shield skips button(), so its face colour comes from magic_shield_button itself.
    out.add("screens/Picture9.png", magic_shield_button());
}

}  // namespace zv::art
