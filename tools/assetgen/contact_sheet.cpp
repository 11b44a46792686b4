// The contact sheet: the battle board as the game's own renderer draws it -
// a seeded battle, and the same battle set into the states a player has to
// read at a glance, whole at 1x and in detail at 3x - then the portraits the
// game composes, then every picture at twice its size with its name.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "families.h"
#include "pixel_font.h"
#include "platform/quiet_platform.h"
#include "platform/raster/raster_platform.h"
#include "platform/sheets.h"
#include "screens/program.h"

namespace zv::art {

namespace {

constexpr Rgb kBackground = hex(0x6E6E78);
constexpr Rgb kLabel = hex(0xF0F0F0);
constexpr int kScale = 2;
constexpr int kDetail = 3;
constexpr int kWidth = 1500;
constexpr int kGap = 12;

// The game's drawing in memory, with nothing to hear, point at or click.
using Offscreen = ::zv::Unwatched<::zv::RasterPlatform>;

// Hands the game every sheet it draws from, straight from the catalogue.
void give_sheets(Offscreen& raster, const Catalogue& pictures) {
    for (int i = 0; i < ::zv::kSheetCount; ++i) {
        const auto id = static_cast<::zv::SheetId>(i);
        const Image& src =
            pictures.get("sprites/" + std::string(::zv::sheet_info(id).file) + ".png").image;
        ::zv::Image sheet(src.width(), src.height());
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                const Rgb c = src.at(x, y);
                sheet.row(y)[x] = ::zv::argb(c.r, c.g, c.b);
            }
        raster.set_sheet(id, sheet);
    }
}

Image picture(const ::zv::Image& surface) {
    Image out(surface.width, surface.height, kBackground);
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            const std::uint32_t c = surface.at(x, y);
            out.set(x, y,
                    {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                     static_cast<std::uint8_t>(c)});
        }
    return out;
}

// A free floor cell near (x, y), for the summoned golem.
std::pair<int, int> free_cell_near(const ::zv::Battle& b, int x, int y) {
    for (int r = 0; r < 15; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int cx = x + dx;
                const int cy = y + dy;
                if (cx < 1 || cx > 15 || cy < 1 || cy > 18) continue;
                if (b.tipo_cella(cx, cy) == 0 && b.occupante(cx, cy) == 0 &&
                    b.trappole(cx, cy) == 0 && b.addobbi(cx, cy) == 0)
                    return {cx, cy};
            }
    return {x, y};
}

// A board cell, column and row from 1.
struct Cell {
    int x;
    int y;
};

struct Frames {
    std::vector<Image> boards;  // wizard 3 reaching; the states in both blink phases
    std::vector<std::pair<std::string, Cell>> details;  // what to look at, cell by cell
    std::vector<Image> portraits;
};

// Seed 5, as the README's screenshot shows it, then the same battle with a
// wizard fallen, one in stone skin, one teleporting, one hit, two that have
// acted, one with the fire staff, the golem summoned, a fireball in flight and
// wizard 6 selected with no mode armed.
Frames battle_frames(const Catalogue& pictures) {
    Offscreen raster;
    give_sheets(raster, pictures);
    ::zv::Program program(raster);
    program.start(5);
    ::zv::Battle& b = program.battle;
    b.indice = 3;
    b.maghi[3].SELEZIONATO = true;
    b.maghi[3].MOD_PASSI = true;
    program.advance_to(250);
    Frames out;
    out.boards.push_back(picture(raster.surface(::zv::Surface::P)));

    b.maghi[3].SELEZIONATO = false;
    b.maghi[3].MOD_PASSI = false;
    b.maghi[2].hp = 0;
    b.maghi[4].pelle_pietra = true;
    b.maghi[4].turno_fatto = true;
    b.maghi[5].turno_fatto = true;
    b.maghi[1].bastonefuoco = true;
    b.maghi[7].teletrasporto = true;
    b.maghi[8].Colpito_magia = true;
    b.maghi[8].colpito = true;
    b.blittarosso = true;
    b.danno = 7;
    const auto [gx, gy] = free_cell_near(b, static_cast<int>(b.maghi[6].POSX) + 1,
                                         static_cast<int>(b.maghi[6].POSY) - 1);
    b.occupante(gx, gy) = 9;
    b.GFX = 2;
    b.proiettili.attivo = true;
    b.proiettili.x = b.maghi[6].POSX - 1.5;
    b.proiettili.y = b.maghi[6].POSY + 0.5;
    // The death check unselects everyone, so the selection comes after it.
    program.advance_to(300);
    b.indice = 6;
    b.maghi[6].SELEZIONATO = true;
    program.advance_to(460);
    out.boards.push_back(picture(raster.surface(::zv::Surface::P)));
    program.advance_to(660);
    out.boards.push_back(picture(raster.surface(::zv::Surface::P)));
    auto cell = [&](int k) {
        return Cell{static_cast<int>(b.maghi[k].POSX), static_cast<int>(b.maghi[k].POSY)};
    };
    out.details = {{"SELECTED", cell(6)},
                   {"STONE SKIN, ACTED", cell(4)},
                   {"FALLEN", cell(2)},
                   {"TELEPORTING", cell(7)},
                   {"HIT", cell(8)},
                   {"GOLEM", Cell{gx, gy}},
                   {"FIRE STAFF, TO DO", cell(1)}};
    for (int k = 0; k < 6; ++k) out.portraits.push_back(picture(raster.surface(::zv::magoz(k))));
    out.portraits.push_back(picture(raster.surface(::zv::Surface::icona)));
    return out;
}

// Three cells wide and high round a cell, with room above for the hats.
Image detail(const Image& board, Cell cell) {
    const int x = std::clamp(cell.x * 32 - 64, 0, board.width() - 96);
    const int y = std::clamp(cell.y * 32 - 80, 0, board.height() - 96);
    return board.cropped(x, y, 96, 96);
}

// Lays pictures out left to right, wrapping at the sheet's width.
class Layout {
  public:
    explicit Layout(Image& img, int top) : img_(img), x_(kGap), y_(top) {}

    void place(const Image& pic, const std::string& label, int scale) {
        const int w = std::max(pic.width() * scale, text_width(label, 1));
        const int h = pic.height() * scale + 10;
        if (x_ + w > img_.width() - kGap) new_line();
        img_.draw(pic.scaled_up(scale), x_, y_ + 8);
        draw_text(img_, x_, y_, label, kLabel, 1);
        x_ += w + kGap;
        row_height_ = std::max(row_height_, h);
    }
    void new_line() {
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
        out.draw_keyed(p.image, 0, 0, *p.key);
    else
        out.draw(p.image, 0, 0);
    return out;
}

}  // namespace

Image contact_sheet(const Catalogue& pictures) {
    const Frames frames = battle_frames(pictures);
    Image img(kWidth, 5000, kBackground);
    draw_text(img, kGap, kGap, "ZORVALIS ART, AS THE GAME DRAWS IT", kLabel, 3);
    Layout layout(img, 40);
    layout.place(frames.boards[0], "SEED 5: WIZARD 3 SELECTED, WALK ARMED", 1);
    layout.place(frames.boards[1], "STATES, BLINK ON", 1);
    layout.place(frames.boards[2], "STATES, BLINK OFF", 1);
    layout.new_line();
    for (const auto& [label, cell] : frames.details)
        layout.place(detail(frames.boards[1], cell), label, kDetail);
    layout.place(detail(frames.boards[2], frames.details[0].second), "SELECTED, OTHER PHASE",
                 kDetail);
    layout.new_line();
    for (std::size_t k = 0; k < frames.portraits.size(); ++k)
        layout.place(frames.portraits[k],
                     k + 1 < frames.portraits.size() ? "MAGOZ" + std::to_string(k) : "ICONA",
                     kDetail);
    layout.new_line();
    std::string section;
    for (const Picture& p : pictures.pictures()) {
        const std::string folder = std::filesystem::path(p.path).parent_path().string();
        if (folder != section) {
            layout.new_line();
            section = folder;
        }
        const bool big = p.image.width() > 300;
        layout.place(shown(p), std::filesystem::path(p.path).stem().string(), big ? 1 : kScale);
    }
    return img.cropped(0, 0, kWidth, layout.bottom() + kGap);
}

}  // namespace zv::art
