/*
 * Paints one battle frame onto surface P from the battle state. Each visible cell is drawn in
 * turn, then the wizards, the projectile and the portraits, and the finished surfaces are shown.
 * disegna_scena then runs the scene step, the only part here that changes the battle. Cell drawing
 * takes smoke alphas from a copy of the battle's generator.
 */
#include "render/board_renderer.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/scene_step.h"
#include "render/draw.h"
#include "render/portraits.h"
#include "render/smoke.h"
#include "render/units.h"

namespace zv {
namespace {

constexpr Rgb kBlack{0, 0, 0};

// Rounds alpha half to even and pins it to 0..255, so a light of 300 blends fully and a negative
// one not at all.
void blend_tile(const Battle& b, SheetId sheet, int dx, int dy, double alpha) {
    const int a = std::clamp(pixel(alpha), 0, 255);
    b.platform.alpha_blend(Surface::P, {dx, dy, 32, 32}, sheet, {0, 0, 32, 32},
                           static_cast<uint8_t>(a));
}

void edge_line(const Battle& b, double x0, double y0, double x1, double y1) {
    b.platform.line(Surface::P, {pixel(x0), pixel(y0)}, {pixel(x1), pixel(y1)}, kBlack);
}

// The ground marker under a living wizard of a team: the selected one's marker
// takes the blink phase into its picture.
void draw_marker(const Battle& b, const mago& m, int px, int yc) {
    if (!m.vivo || m.GIOCATORE == 0) return;
    // The selected wizard's sheet adds the rounded blink phase klj to its team: team 2 with klj 1
    // takes sheet_family("CPGS", 3).
    const auto sheet = m.SELEZIONATO ? sheet_family("CPGS", m.GIOCATORE + pixel(b.klj))
                                     : sheet_family("CPG", m.GIOCATORE);
    if (sheet) keyed_tile(b, Surface::P, *sheet, px, yc - 8);
}

}  // namespace

void draw_cell(const Battle& b, Rng& alphas, int x, int y) {
    // Cell (3, 2) starts at pixel (64, 32); a floor height pav of 5 raises its top by 10, to yc
    // 22.
    const int px = 32 * (x - 1);
    const int py = 32 * (y - 1);
    const double pav = b.pavimento(x, y);
    const double h = 2 * pav;
    const double yc_exact = py - h;
    const int yc = pixel(yc_exact);
    const double kind = b.tipo_cella(x, y);

    if (kind == kVoidCell) b.platform.bit_blt(Surface::P, {px, py, 32, 32}, SheetId::P0, {0, 0});
    // A border cell shows the background only below a neighbour of floor height 0.
    if (kind == kBorderCell && b.pavimento(x, y - 1) == 0)
        b.platform.bit_blt(Surface::P, {px, py, 32, 32}, SheetId::sfondo, {0, 0});
    if (kind == kFloorCell) b.platform.bit_blt(Surface::P, {px, yc, 32, 63}, SheetId::sf, {0, 0});
    blend_tile(b, SheetId::luce, px, yc, b.luce_cella(x, y) + 10 * pav);

    // The last shown row gets no side edges, top or bottom lines, or smoke.
    if (y != kShownRows) {
        const double left = b.pavimento(x - 1, y);
        // A higher left neighbour's wall starts at its own raised top, a lower one's at this
        // cell's top; both run down to py + 64 - h.
        if (left > pav) edge_line(b, px, py - 2 * left, px, py + 64 - h);
        if (left < pav) edge_line(b, px, yc_exact, px, py + 64 - h);
        if (pav != b.pavimento(x, y - 1)) edge_line(b, px, yc_exact, px + 32, yc_exact);
        if (pav != b.pavimento(x, y + 1)) edge_line(b, px, yc_exact + 32, px + 32, yc_exact + 32);
        if (b.fumo_cella(x, y) != 0) draw_smoke(b, alphas, px, py, h);
    }

    if (const double trap = b.trappole(x, y); trap != 0)
        keyed_copy(b, Surface::P, SheetId::trap, pixel(32 * trap), 32 * b.animazione_trappole - 32,
                   32, 32, px, yc);

    const mago& w = b.maghi[Battle::roster_slot(b.indice)];
    const double d = straight_distance(x - w.POSX, y - w.POSY);
    const bool floor = kind == kFloorCell;
    // Step squares mark floor cells within the wizard's MV that have no occupant and no fossi.
    if (floor && w.MOD_PASSI && d <= w.MV && b.occupante(x, y) == 0 && b.fossi(x, y) == 0)
        blend_tile(b, SheetId::passo, px, yc, 128);
    if (floor && (w.evocazione || w.mod_spinta || w.attacco_fisico) && d == 1)
        blend_tile(b, SheetId::pugno, px, yc, 128);
    // The magic attack marks cells at distance 1 to 4, never the wizard's own cell at distance 0.
    if (floor && w.attacco_magico && d > 0 && d <= 4) blend_tile(b, SheetId::pugno, px, yc, 128);

    if (const double deco = b.addobbi(x, y); deco != 0)
        keyed_copy(b, Surface::P, SheetId::addobbo, pixel(32 * deco), 0, 32, 32, px, yc - 4);

    if (b.occupante(x, y) != 0) draw_marker(b, b.on_cell(x, y), px, yc);
    if (b.occupante(x, y) == kSummonSlot)
        keyed_tile(b, Surface::P, SheetId::evocazione, px, yc - 16);
}

void draw_cells(const Battle& b) {
    // The smoke's alphas come from where the battle's generator stands; the
    // scene step moves the generator itself on by as many draws.
    Rng alphas = b.rng;
    for (int y = 1; y <= kShownRows; ++y)
        for (int x = 1; x <= kShownColumns; ++x) draw_cell(b, alphas, x, y);
}

void paint_scene(const Battle& b) {
    b.platform.clear(Surface::P);
    draw_cells(b);
    draw_wizards(b);
    draw_projectile(b);
    draw_portrait_column(b);
    b.platform.show(Surface::P);
    for (int k = 0; k < 6; ++k) b.platform.show(magoz(k));
}

void disegna_scena(Battle& b) {
    paint_scene(b);
    // Painting comes first, so the frame shows the battle as it stood before this step's changes.
    scene_step(b);
}

}  // namespace zv
