// The contact sheet: a small battle scene and a line-up of composed wizards
// to judge the art as the player sees it, then every picture at twice its size
// with its name.
#include <algorithm>
#include <filesystem>

#include "draw.h"
#include "families.h"
#include "pixel_font.h"

namespace zv::art {

namespace {

constexpr Rgb kBackground = hex(0x6E6E78);
constexpr Rgb kLabel = hex(0xF0F0F0);
constexpr int kScale = 2;
constexpr int kWidth = 1440;
constexpr int kGap = 12;

class Sheets {
  public:
    explicit Sheets(const Catalogue& c) : c_(c) {}
    const Image& operator()(const std::string& name) const {
        return c_.get("sprites/" + name + ".png").image;
    }

  private:
    const Catalogue& c_;
};

struct Wizard {
    int x0;  // raised top-left corner of the wizard's cell
    int yb;
    int pose = 1;
    int robe = 0;
    int hat = 0;
    int hat_colour = 0;
    int staff = 0;
    int team = 1;
    bool selected = false;
    int blink = 0;
    bool done = false;
    bool stone = false;
    bool fire_staff = false;
    bool teleport = false;
    bool fallen = false;
    bool hit = false;
    int lost_hp = 0;
};

// The ground ring goes in with the cells, before any wizard.
void drawMarker(Image& img, const Sheets& s, const Wizard& w) {
    if (w.fallen) return;
    const std::string name =
        w.selected ? "CPGS_" + std::to_string(w.team + w.blink) : "CPG_" + std::to_string(w.team);
    img.drawKeyed(s(name), w.x0, w.yb - 8, kWhiteKey);
}

void drawWizard(Image& img, const Sheets& s, const Wizard& w) {
    const int x0 = w.x0;
    const int yb = w.yb;
    if (w.fallen) {
        img.drawKeyed(s("aniOmino_6"), x0, yb - 12, kRedKey);
        return;
    }
    if (!w.teleport) {
        img.drawKeyed(s(w.stone ? "aniOmino_7" : "aniOmino_0"), x0, yb - 12, kRedKey);
        img.drawKeyed(s("abiti_0"), 32 * (w.pose - 1), 32 * w.robe, 32, 32, x0, yb - 12,
                      kMagentaKey);
        img.drawKeyed(s("cappelli"), 16 * w.hat, 16 * w.hat_colour + 1, 16, 17, x0 + 7, yb - 18,
                      kRedKey);
        if (w.fire_staff)
            img.drawKeyed(s("GFX_1"), x0, yb - 12, kMagentaKey);
        else
            img.drawKeyed(s("mano"), 32 * w.staff, 0, 32, 32, x0, yb - 12, kRedKey);
    }
    // Hit-point gauge as the game draws it.
    img.fillRect(x0, yb - 10, 4, 25, hex(0xFFFFFF));
    img.fillRect(x0 + 1, yb - 9, 2, 23, hex(0xFF0000));
    img.fillRect(x0 + 1, yb - 9 + w.lost_hp * 23 / 100, 2, 23 - w.lost_hp * 23 / 100,
                 hex(0x00FF00));
    if (w.hit) img.drawKeyed(s("Colpito_magia"), 0, 0, 32, 32, x0 - 2, yb - 10, kMagentaKey);
    if (w.teleport) img.drawKeyed(s("GFX_0"), x0, yb - 10, kMagentaKey);
    if (w.done)
        img.drawKeyed(s("t_fatto"), x0, yb - 16, kMagentaKey);
    else
        img.drawKeyed(s("t_dafare"), x0, yb - 18, kMagentaKey);
}

void blend(Image& img, const Image& tile, int x, int y, int alpha) {
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            if (img.contains(x + i, y + j))
                img.set(x + i, y + j, mixed(img.at(x + i, y + j), tile.at(i, j), alpha / 255.0));
}

struct Cell {
    int height = 0;
    int trap = 0;
    int decoration = 0;
    bool reach = false;
};

// A piece of board drawn the way the game's renderer builds a frame.
Image battleScene(const Sheets& s) {
    constexpr int kCols = 10;
    constexpr int kRows = 7;
    constexpr int kTop = 24;  // room for the hats of the first row
    const char* kHeights[kRows] = {"0000011000", "0000122100", "0110011000", "0110000000",
                                   "0000000220", "0001000220", "0000000000"};
    Cell cells[kCols + 1][kRows + 2] = {};
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x) cells[x + 1][y + 1].height = kHeights[y][x] - '0';
    cells[3][3].trap = 1;
    cells[8][2].trap = 2;
    cells[5][6].trap = 3;
    cells[2][1].decoration = 1;
    cells[6][1].decoration = 2;
    cells[10][3].decoration = 3;
    cells[1][5].decoration = 4;
    cells[7][4].decoration = 5;
    cells[4][7].decoration = 6;
    cells[9][7].decoration = 7;
    cells[3][6].decoration = 8;
    cells[10][6].decoration = 9;
    for (int y = 3; y <= 6; ++y)
        for (int x = 3; x <= 7; ++x)
            if ((x - 5) * (x - 5) + (y - 5) * (y - 5) <= 4) cells[x][y].reach = true;

    Image img(kCols * 32, kRows * 32 + kTop, hex(0x000000));
    std::vector<Wizard> wizards = {
        {.x0 = 64, .yb = 0, .pose = 1, .robe = 0, .hat = 0, .hat_colour = 0, .staff = 0, .team = 1},
        {.x0 = 160,
         .yb = 0,
         .pose = 2,
         .robe = 1,
         .hat = 1,
         .hat_colour = 6,
         .staff = 1,
         .team = 1,
         .done = true},
        {.x0 = 288,
         .yb = 32,
         .pose = 3,
         .robe = 4,
         .hat = 2,
         .hat_colour = 3,
         .staff = 2,
         .team = 1,
         .lost_hp = 40},
        {.x0 = 128,
         .yb = 128,
         .pose = 1,
         .robe = 2,
         .hat = 3,
         .hat_colour = 8,
         .staff = 3,
         .team = 1,
         .selected = true},
        {.x0 = 32,
         .yb = 96,
         .pose = 4,
         .robe = 0,
         .hat = 4,
         .hat_colour = 1,
         .staff = 1,
         .team = 2,
         .fire_staff = true},
        {.x0 = 224,
         .yb = 160,
         .pose = 5,
         .robe = 4,
         .hat = 5,
         .hat_colour = 12,
         .staff = 0,
         .team = 2,
         .stone = true},
        {.x0 = 256,
         .yb = 96,
         .pose = 1,
         .robe = 1,
         .hat = 0,
         .hat_colour = 9,
         .staff = 2,
         .team = 2,
         .hit = true,
         .lost_hp = 70},
        {.x0 = 0, .yb = 160, .team = 2, .fallen = true},
        {.x0 = 192,
         .yb = 64,
         .pose = 1,
         .robe = 2,
         .hat = 1,
         .hat_colour = 5,
         .staff = 3,
         .team = 2,
         .teleport = true},
    };
    auto wizardAt = [&](int x, int y) -> const Wizard* {
        for (const Wizard& w : wizards)
            if (w.x0 == 32 * (x - 1) && w.yb + 2 * cells[x][y].height == 32 * (y - 1)) return &w;
        return nullptr;
    };
    for (Wizard& w : wizards) w.yb -= 2 * cells[w.x0 / 32 + 1][w.yb / 32 + 1].height;

    const Rgb black = hex(0x000000);
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kCols; ++x) {
            const Cell& c = cells[x][y];
            const int px = 32 * (x - 1);
            const int py = 32 * (y - 1) + kTop;
            const int yc = py - 2 * c.height;
            img.draw(s("sf").cropped(0, 0, 32, 63), px, yc);
            blend(img, s("luce"), px, yc, 10 * c.height);
            if (y != kRows) {
                if (cells[x - 1][y].height > c.height)
                    line(img, px, py - 2 * cells[x - 1][y].height, px, py + 64 - 2 * c.height,
                         black);
                if (cells[x - 1][y].height < c.height)
                    line(img, px, yc, px, py + 64 - 2 * c.height, black);
                if (c.height != cells[x][y - 1].height) line(img, px, yc, px + 32, yc, black);
                if (c.height != cells[x][y + 1].height)
                    line(img, px, yc + 32, px + 32, yc + 32, black);
            }
            if (c.trap) img.drawKeyed(s("trap"), 32 * c.trap, 32 * 1, 32, 32, px, yc, kRedKey);
            if (c.reach) blend(img, s("passo"), px, yc, 128);
            if (c.decoration)
                img.drawKeyed(s("addobbo"), 32 * c.decoration, 0, 32, 32, px, yc - 4, kRedKey);
            if (const Wizard* w = wizardAt(x, y)) {
                Wizard shifted = *w;
                shifted.yb += kTop;
                drawMarker(img, s, shifted);
            }
            if (x == 9 && y == 6) img.drawKeyed(s("evocazione"), px, yc - 16, kMagentaKey);
        }
    for (Wizard w : wizards) {
        w.yb += kTop;
        drawWizard(img, s, w);
    }
    img.drawKeyed(s("att_magico"), 0, 0, 11, 11, 200, 120, kRedKey);
    img.drawKeyed(s("freccia_fuoco"), 0, 0, 11, 11, 120, 60, kRedKey);
    img.drawKeyed(s("pietra"), 0, 0, 11, 11, 250, 200, kRedKey);
    img.drawKeyed(s("numeri_rossi"), 16 * 1, 0, 16, 20, 257, 86, kMagentaKey);
    img.drawKeyed(s("numeri_rossi"), 16 * 7, 0, 16, 20, 265, 86, kMagentaKey);
    img.drawKeyed(s("numeriblu"), 16 * 5, 0, 16, 20, 298, 46, kMagentaKey);
    return img;
}

// Each school in each pose, on a paving stone, over its team's ring.
Image lineUp(const Sheets& s) {
    const int kRobes[] = {0, 1, 4, 2, 3, 5, 6};
    Image img(5 * 48 * 2 + 16, 7 * 56, kBackground);
    int row = 0;
    for (const int robe : kRobes) {
        for (int pose = 1; pose <= 5; ++pose)
            for (int team = 1; team <= 2; ++team) {
                const int x = ((pose - 1) * 2 + (team - 1)) * 48 + 8;
                const int y = row * 56 + 20;
                img.draw(s("sf").cropped(0, 0, 32, 32), x, y);
                Wizard w{.x0 = x,
                         .yb = y,
                         .pose = pose,
                         .robe = robe,
                         .hat = (pose + row) % 6,
                         .hat_colour = (robe * 5 + pose * 3) % 16,
                         .staff = (pose + row) % 4,
                         .team = team,
                         .selected = pose == 2,
                         .blink = team == 2 ? 3 : 0,
                         .done = pose == 3};
                drawMarker(img, s, w);
                drawWizard(img, s, w);
            }
        ++row;
    }
    return img;
}

// A portrait as the status panel and the portrait column compose it: body and
// robe 6 px down, the hat read from its band's first row, the staff in the
// column only.
Image portrait(const Sheets& s, const Wizard& w, bool with_staff) {
    Image img(34, 42, hex(0x000000));
    img.drawKeyed(s("aniOmino_0"), 0, 6, kRedKey);
    img.drawKeyed(s("abiti_0"), 32 * (w.pose - 1), 32 * w.robe, 32, 32, 0, 6, kMagentaKey);
    img.drawKeyed(s("cappelli"), 16 * w.hat, 16 * w.hat_colour, 16, 17, 7, 0, kRedKey);
    if (with_staff) img.drawKeyed(s("mano"), 32 * w.staff, 0, 32, 32, 0, 6, kRedKey);
    return img;
}

// The battle screen with the scene on the board and the panels filled in, as
// the player meets it.
Image screenMockUp(const Catalogue& c, const Sheets& s) {
    auto screen = [&](const std::string& name) -> const Image& {
        return c.get("screens/" + name + ".png").image;
    };
    Image img = screen("sfondo_livello");
    img.draw(battleScene(s), 112, 8);
    const Wizard kRoster[] = {
        {.x0 = 0, .yb = 0, .pose = 1, .robe = 0, .hat = 0, .hat_colour = 0, .staff = 0},
        {.x0 = 0, .yb = 0, .pose = 2, .robe = 1, .hat = 1, .hat_colour = 6, .staff = 1},
        {.x0 = 0, .yb = 0, .pose = 3, .robe = 4, .hat = 2, .hat_colour = 3, .staff = 2},
        {.x0 = 0, .yb = 0, .pose = 1, .robe = 2, .hat = 3, .hat_colour = 8, .staff = 3},
        {.x0 = 0, .yb = 0, .pose = 4, .robe = 0, .hat = 4, .hat_colour = 1, .staff = 1},
        {.x0 = 0, .yb = 0, .pose = 5, .robe = 4, .hat = 5, .hat_colour = 12, .staff = 0},
    };
    const int kSlotY[] = {16, 120, 216, 312, 408, 504};
    for (int k = 0; k < 6; ++k) {
        img.fillRect(32, kSlotY[k], 49, 57, k < 4 ? hex(0x0000FF) : hex(0xFF0000));
        img.draw(portrait(s, kRoster[k], true), 40, kSlotY[k] + 8);
        drawText(img, 56 - textWidth("SALVORN", 1) / 2, kSlotY[k] + 64, "SALVORN", kLabel, 1);
    }
    img.fillRect(608, 8, 129, 201, hex(0x000000));
    img.draw(portrait(s, kRoster[3], false), 656, 8);
    drawText(img, 672 - textWidth("SALVORN", 2) / 2, 56, "SALVORN", kLabel, 2);
    img.draw(screen("Picture37"), 616, 112);
    img.draw(screen("Picture38"), 616, 136);
    img.draw(screen("Picture19"), 616, 176);
    img.draw(screen("Picture21"), 672, 176);
    img.fillRect(648, 112, 73, 9, hex(0x00B400));
    img.fillRect(648, 144, 50, 9, hex(0x0050FF));
    const char* kButtons[] = {"Picture2", "Picture5", "Picture7", "Picture10",
                              "Picture4", "Picture6", "Picture8", "Picture9"};
    for (int b = 0; b < 8; ++b)
        img.draw(screen(kButtons[b]), 608 + 32 * (b % 4), b < 4 ? 224 : 264);
    for (int k = 0; k < 3; ++k)
        img.draw(screen("magia_" + std::to_string(6 + k)), 616 + 40 * k, 320);
    img.fillRect(600, 536, 145, 49, hex(0x8080FF));
    drawText(img, 672 - textWidth("PASSA TURNO", 2) / 2, 555, "PASSA TURNO", hex(0x000000), 2);
    return img;
}

// Lays pictures out left to right, wrapping at the sheet's width.
class Layout {
  public:
    explicit Layout(Image& img, int top) : img_(img), x_(kGap), y_(top) {}

    void place(const Image& pic, const std::string& label, int scale) {
        const int w = std::max(pic.width() * scale, textWidth(label, 1));
        const int h = pic.height() * scale + 10;
        if (x_ + w > img_.width() - kGap) newLine();
        img_.draw(pic.scaledUp(scale), x_, y_ + 8);
        drawText(img_, x_, y_, label, kLabel, 1);
        x_ += w + kGap;
        row_height_ = std::max(row_height_, h);
    }
    void newLine() {
        x_ = kGap;
        y_ += row_height_ + kGap;
        row_height_ = 0;
    }
    int bottom() const { return y_ + row_height_; }

  private:
    Image& img_;
    int x_;
    int y_;
    int row_height_ = 0;
};

// Keyed pictures are shown as the game shows them: key pixels left out.
Image shown(const Picture& p) {
    Image out(p.image.width(), p.image.height(), kBackground);
    if (p.key)
        out.drawKeyed(p.image, 0, 0, *p.key);
    else
        out.draw(p.image, 0, 0);
    return out;
}

}  // namespace

Image contactSheet(const Catalogue& pictures) {
    const Sheets s(pictures);
    Image img(kWidth, 5000, kBackground);
    drawText(img, kGap, kGap, "ZORVALIS ART", kLabel, 3);
    Layout layout(img, 40);
    layout.place(screenMockUp(pictures, s), "THE BATTLE SCREEN", 1);
    layout.place(battleScene(s), "BATTLE SCENE", kScale);
    layout.newLine();
    layout.place(lineUp(s), "SCHOOLS X POSES (TEAM 1 / TEAM 2)", kScale);
    layout.newLine();
    std::string section;
    for (const Picture& p : pictures.pictures()) {
        const std::string folder = std::filesystem::path(p.path).parent_path().string();
        if (folder != section) {
            layout.newLine();
            section = folder;
        }
        const bool big = p.image.width() > 300;
        layout.place(shown(p), std::filesystem::path(p.path).stem().string(), big ? 1 : kScale);
    }
    return img.cropped(0, 0, kWidth, layout.bottom() + kGap);
}

}  // namespace zv::art
