// The staves held in the wizard's hand (mano): ten frames side by side.
#include "staves.h"

#include "draw.h"
#include "families.h"
#include "wizard_layout.h"

namespace zv::art {

namespace {

// Heads are 10 wide, drawn at column 21 so their columns 4..5 meet the pole.
constexpr int kHeadX = wizard::kPoleX - 4;

// Each head map is 10 columns by 7 rows. The 'w' and 'W' pixels at columns 4 and 5 of its bottom
// rows carry the pole's light and dark columns up into the head.
const PixelMap kKnob = {
    "..........",  //
    ".gG.......",  //
    ".ggG.ww...",  //
    "..gGwWWw..",  //
    "....wWWw..",  //
    "....wWw...",  //
    "....wW....",  //
};
const PixelMap kOrb = {
    "..o....o..",  //
    "..oCBBo...",  //
    "..CBbBBo..",  //
    "..BbBBBB..",  //
    "..oBBBBo..",  //
    "...oBBo...",  //
    "....wW....",  //
};
const PixelMap kCrystal = {
    "....C.....",  //
    "...CcB....",  //
    "...CcBb...",  //
    "..CcBBb...",  //
    "...cBBb...",  //
    "...cBb....",  //
    "....wW....",  //
};
const PixelMap kFork = {
    "..w....W..",  //
    "..w.CB.W..",  //
    "..wCBBbW..",  //
    "..wBBbbW..",  //
    "...wBbW...",  //
    "....wW....",  //
    "....wW....",  //
};

// head points at one of the four shared maps, so several staves share a shape and differ only in
// their two colours.
struct Staff {
    const PixelMap* head;
    Rgb wood;
    Rgb stone;
};

// Ten entries make ten 32-pixel frames, which is why the sheet in add_staves is 320 wide; adding a
// staff means widening the sheet too.
constexpr Staff kStaves[] = {
    {&kKnob, hex(0x8C5A2D), hex(0x46A03C)},     // 0 oak staff in leaf
    {&kOrb, hex(0x6E4628), hex(0xF0D250)},      // 1 sun orb
    {&kCrystal, hex(0x5A3C28), hex(0x3CC864)},  // 2 green crystal
    {&kFork, hex(0x463246), hex(0xB43CE6)},     // 3 fork with an amethyst
    {&kOrb, hex(0x8C8C96), hex(0xF08C1E)},      // the rest are spare staves
    {&kCrystal, hex(0xA0A0AA), hex(0x50DCF0)},  //
    {&kFork, hex(0xC8A03C), hex(0xF5DC50)},     //
    {&kKnob, hex(0x503218), hex(0x2D7828)},     //
    {&kOrb, hex(0xDCD2B4), hex(0x9650C8)},      //
    {&kCrystal, hex(0x2D2D32), hex(0xE6E6F0)},  //
};

Image staff_frame(const Staff& staff) {
    Image img(32, 32, kKeyRed);
    draw_pole(img, 6, staff.wood);
    const Ramp wood = ramp(staff.wood);
    const Ramp stone = ramp(staff.stone);
    // The letters take tones from the ramps of the two colours; 'g' and 'B' both take the stone's
    // middle tone. The head is stamped from row 0 over the top of the pole, which starts at row 6.
    stamp(img, kHeadX, 0, *staff.head,
          {{'w', wood.light},
           {'W', wood.dark},
           {'o', hex(0xC8C8D2)},
           {'g', stone.mid},
           {'G', stone.dark},
           {'b', stone.light},
           {'B', stone.mid},
           {'c', stone.light},
           {'C', mixed(stone.light, hex(0xFFFFFF), 0.5)}});
    draw_grip(img);
    // The outline comes last, so the border surrounds pole, head and grip alike, with kKeyRed
    // treated as empty.
    outline(img, kKeyRed, wizard::kInk);
    return img;
}

}  // namespace

void draw_pole(Image& img, int top, Rgb wood) {
    const Ramp r = ramp(wood);
    // The pole is two columns wide, light at kPoleX and dark at kPoleX + 1, and runs from row top
    // to row 30 inclusive.
    for (int y = top; y <= 30; ++y) {
        img.set(wizard::kPoleX, y, r.light);
        img.set(wizard::kPoleX + 1, y, r.dark);
    }
}

void draw_grip(Image& img) {
    // The 4-by-3 hand starts one column left of the pole and one row above kGripY, so it wraps
    // both pole columns with one column to spare on each side.
    stamp(img, wizard::kPoleX - 1, wizard::kGripY - 1,
          {
              "ssss",  //
              "sSsS",  //
              ".ss.",  //
          },
          {{'s', wizard::kSkin}, {'S', wizard::kSkinShade}});
}

void add_staves(Catalogue& out) {
    Image sheet(320, 32, kKeyRed);
    int k = 0;
    // Frame k goes at x = 32k, in the order of kStaves.
    for (const Staff& staff : kStaves) sheet.draw(staff_frame(staff), 32 * k++, 0);
    out.add("sprites/mano.png", sheet, kKeyRed);
}

}  // namespace zv::art
