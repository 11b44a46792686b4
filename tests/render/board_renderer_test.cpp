/*
 * Checks the board renderer against the exact calls recorded by the platform, on Scene's flat
 * board with its border row at y = 18. Most tests set heights (pavimento), traps, decorations or
 * wizards, draw one cell, and compare the calls with ones built by keyed, blend, black_line and
 * opaque. A cell (x, y) starts at pixel ((x-1)*32, (y-1)*32) and rises 2 pixels per height step.
 * The last tests draw whole frames and check layer order, the surfaces shown, and the state a
 * frame leaves in the battle.
 */
#include "render/board_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "render/board_fixture.h"

namespace zv {
namespace {

using test::black_line;
using test::blend;
using test::Call;
using test::keyed;
using test::opaque;

class CellStage : public test::BoardTest {
  protected:
    // Scene::cell clears the recorded calls first, so the list holds only this cell's calls.
    std::vector<Call> draw(int x, int y) { return cell(x, y); }
};

TEST_F(CellStage, RaisedFloorCellDrawsItsStepsInOrder) {
    place(1, 10, 10);
    place(2, 4, 5, 1);
    b.pavimento(4, 5) = 2;  // lift 4: raised top at 124
    b.pavimento(3, 5) = 3;  // higher on the left
    b.pavimento(4, 6) = 2;  // same below: no bottom edge
    b.trappole(4, 5) = 3;
    b.animazione_trappole = 2;
    b.addobbi(4, 5) = 4;
    // The trap source is 32 pixels per trap kind across and 32 per animation step after the first
    // down, so kind 3 at step 2 reads (96, 32). The decoration reads 32 per kind, so 4 gives x
    // 128. The trap sits on the raised top at 124, the decoration at 120 and the team-1 marker at
    // 116.
    const std::vector<Call> want{
        opaque(SheetId::sf, {96, 124, 32, 63}),
        blend(SheetId::luce, 96, 124, 20),
        black_line(96, 122, 96, 188),  // from the top of the higher left face
        black_line(96, 124, 128, 124),
        keyed(SheetId::trap, {96, 32, 32, 32}, 96, 124),
        keyed(SheetId::addobbo, {128, 0, 32, 32}, 96, 120),
        keyed(SheetId::CPG_1, {0, 0, 32, 32}, 96, 116),
    };
    // The light alpha of 20 comes from height 2 at 10 per step. The left line starts at 122, the
    // higher neighbour's top, and ends 64 below the cell's own top.
    EXPECT_EQ(draw(4, 5), want);
}

TEST_F(CellStage, EdgeLines) {
    struct Case {
        std::string name;
        int x, y;
        std::function<void(Battle&)> setup;
        std::vector<Call> want;
    };
    // Each case raises the neighbours it does not test to the cell's height, so only one edge
    // differs. A lower left neighbour gives a vertical line from the raised top down 64 pixels. A
    // differing cell below gives a horizontal line at the raised bottom: 128 - 2 + 32 = 158.
    const std::vector<Case> cases{
        {"lower left neighbour: from the own raised top",
         5,
         5,
         [](Battle& g) {
             g.pavimento(5, 5) = 1;
             g.pavimento(5, 4) = 1;
             g.pavimento(5, 6) = 1;
         },
         {black_line(128, 126, 128, 190)}},
        {"bottom edge where the cell below differs",
         5,
         5,
         [](Battle& g) {
             g.pavimento(5, 5) = 1;
             g.pavimento(4, 5) = 1;
             g.pavimento(5, 4) = 1;
         },
         {black_line(128, 158, 160, 158)}},
        {"column 1 compares with column 0",
         1,
         5,
         [](Battle& g) {
             g.pavimento(1, 5) = 2;
             g.pavimento(1, 4) = 2;
             g.pavimento(1, 6) = 2;
         },
         {black_line(0, 124, 0, 188)}},
        {"row 1 compares with row 0",
         3,
         1,
         [](Battle& g) {
             g.pavimento(3, 1) = 1;
             g.pavimento(2, 1) = 1;
             g.pavimento(3, 2) = 1;
         },
         {black_line(64, -2, 96, -2)}},
        {"bottom row: none, whatever the neighbours",
         5,
         18,
         [](Battle& g) { g.pavimento(5, 18) = 3; },
         {}},
        {"flat ground: none", 5, 5, [](Battle&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Scene per case keeps one case's heights out of the next. The fixture's own b is
        // not used.
        test::Scene s;
        c.setup(s.b);
        s.cell(c.x, c.y);
        EXPECT_EQ(s.with_op("line"), c.want);
    }
}

TEST_F(CellStage, VoidAndBorderTilesIgnoreTheLift) {
    b.tipo_cella(3, 2) = 99;
    b.pavimento(3, 2) = 3;
    // Tile 99 is copied from P0 at the unlifted corner (64, 32) whatever the height. The light
    // blend still rises: 32 - 2*3 = 26, with alpha 30.
    const auto v = draw(3, 2);
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[0], opaque(SheetId::P0, {64, 32, 32, 32}));
    EXPECT_EQ(v[1], blend(SheetId::luce, 64, 26, 30));

    // A border cell gets its tile only below a cell at height 0.
    EXPECT_EQ(draw(6, 18).front(), opaque(SheetId::sfondo, {160, 544, 32, 32}));
    // With (6,17) raised, the border cell (6,18) draws neither the sfondo tile at (160, 544) nor
    // any sf floor.
    b.pavimento(6, 17) = 2;
    draw(6, 18);
    EXPECT_TRUE(from_sheet(SheetId::sfondo).empty());
    EXPECT_TRUE(from_sheet(SheetId::sf).empty());
}

TEST_F(CellStage, LightFollowsHeightAndBonusWithinAByte) {
    struct Case {
        double height;
        int light;
        int alpha;
    };
    // Alpha is 10 per height step plus luce_cella, clamped to 0..255. Height 2 with light 5 gives
    // 25, light 300 gives 255, and light -20 gives 0.
    for (auto c : {Case{0, 0, 0}, {1, 0, 10}, {4, 0, 40}, {2, 5, 25}, {0, 300, 255}, {0, -20, 0}}) {
        b.pavimento(7, 7) = c.height;
        b.luce_cella(7, 7) = c.light;
        const auto v = draw(7, 7);
        // Cell (7,7) starts at 192 and rises 2 pixels per step.
        const int yc = 192 - 2 * static_cast<int>(c.height);
        EXPECT_EQ(v[1], blend(SheetId::luce, 192, yc, c.alpha)) << c.height << " " << c.light;
    }
}

TEST_F(CellStage, Highlights) {
    enum Mode { None, Walk, Strike, Push, Summon, Magic };
    struct Case {
        std::string name;
        std::vector<Mode> modes;
        int x, y;
        std::function<void(Battle&)> setup;
        std::vector<SheetId> want;
    };
    const auto nothing = [](Battle&) {};
    // Wizard 1 stands on (5,5) with 2.5 movement points. Walk marks free floor within reach: (6,6)
    // at √2 is marked, (7,7) at about 2.83 is not. Strike and summon mark side neighbours only,
    // and push skips the diagonal at √2. Magic marks cells 1 to 4 away but not the wizard's own
    // cell.
    const std::vector<Case> cases{
        {"no mode", {None}, 6, 5, nothing, {}},
        {"walk: free floor within reach", {Walk}, 6, 6, nothing, {SheetId::passo}},
        {"walk: beyond reach", {Walk}, 7, 7, nothing, {}},
        {"walk: a pit", {Walk}, 6, 5, [](Battle& g) { g.fossi(6, 5) = 1; }, {}},
        {"walk: occupied", {Walk}, 6, 5, [](Battle& g) { g.occupante(6, 5) = 9; }, {}},
        {"walk: not floor", {Walk}, 6, 5, [](Battle& g) { g.tipo_cella(6, 5) = 99; }, {}},
        {"walk with no movement left", {Walk}, 6, 5, [](Battle& g) { g.maghi[1].MV = 0; }, {}},
        {"strike: a side neighbour", {Strike}, 6, 5, nothing, {SheetId::pugno}},
        {"push: a diagonal is at root 2", {Push}, 6, 6, nothing, {}},
        {"summon: the cell above", {Summon}, 5, 4, nothing, {SheetId::pugno}},
        {"strike: not floor", {Strike}, 5, 4, [](Battle& g) { g.tipo_cella(5, 4) = 98; }, {}},
        {"magic: own cell", {Magic}, 5, 5, nothing, {}},
        {"magic: 4 cells away", {Magic}, 5, 9, nothing, {SheetId::pugno}},
        {"magic: 5 cells away", {Magic}, 5, 10, nothing, {}},
        {"walk and magic: blended twice",
         {Walk, Magic},
         6,
         5,
         nothing,
         {SheetId::passo, SheetId::pugno}},
        {"strike and magic: blended twice",
         {Strike, Magic},
         5,
         6,
         nothing,
         {SheetId::pugno, SheetId::pugno}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Scene s;
        mago& w = s.place(1, 5, 5);
        w.MV = 2.5;
        for (Mode m : c.modes) {
            // Flags are or-ed in, so several modes can be on at once. Each adds its own blend,
            // listed in the order the case expects.
            w.MOD_PASSI |= m == Walk;
            w.attacco_fisico |= m == Strike;
            w.mod_spinta |= m == Push;
            w.evocazione |= m == Summon;
            w.attacco_magico |= m == Magic;
        }
        c.setup(s.b);
        s.cell(c.x, c.y);
        std::vector<SheetId> got;
        // Light blends are skipped. Every other blend must cover the whole cell at its unlifted
        // corner with alpha 128.
        for (const Call& call : s.with_op("alpha_blend")) {
            if (call.sheet == SheetId::luce) continue;
            EXPECT_EQ(call, blend(call.sheet, 32 * (c.x - 1), 32 * (c.y - 1), 128));
            got.push_back(call.sheet);
        }
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(CellStage, GroundMarkersAndTheSummonedCreature) {
    struct Case {
        std::string name;
        int team;
        bool selected;
        bool alive;
        double klj;
        std::vector<SheetId> want;
    };
    // An unselected wizard gets CPG_ by team. A selected one gets a CPGS_ sheet chosen from team
    // and klj, e.g. team 2 with klj 3 gives CPGS_5. Dead wizards and team 0 get no marker.
    for (const auto& c : std::vector<Case>{
             {"team 1, unselected", 1, false, true, 3, {SheetId::CPG_1}},
             {"team 2, unselected", 2, false, true, 0, {SheetId::CPG_2}},
             {"team 1, selected, phase 0", 1, true, true, 0, {SheetId::CPGS_1}},
             {"team 2, selected, phase 3", 2, true, true, 3, {SheetId::CPGS_5}},
             {"dead", 1, false, false, 0, {}},
             {"no team", 0, true, true, 0, {}},
         }) {
        SCOPED_TRACE(c.name);
        mago& w = place(3, 8, 8, c.team);
        w.SELEZIONATO = c.selected;
        w.vivo = c.alive;
        b.klj = c.klj;
        b.pavimento(8, 8) = 1;
        draw(8, 8);
        std::vector<SheetId> got;
        for (const Call& call : with_op("transparent_blt")) {
            // At height 1, cell (8,8)'s raised top is 222, and the marker sits 8 pixels above it
            // at 214.
            EXPECT_EQ(call, keyed(call.sheet, {0, 0, 32, 32}, 224, 214));
            got.push_back(call.sheet);
        }
        EXPECT_EQ(got, c.want);
    }
    // The creature uses slot 9, which is never alive: its own picture, no marker.
    b.occupante(9, 9) = 9;
    draw(9, 9);
    // The creature on (9,9) is drawn at 240, 16 pixels above the cell's corner at 256.
    EXPECT_EQ(with_op("transparent_blt"),
              std::vector<Call>{keyed(SheetId::evocazione, {0, 0, 32, 32}, 256, 240)});
}

TEST_F(CellStage, DistanceOfTheCurrentWizardIsLeftAtTheLastCell) {
    b.indice = 2;
    place(2, 3, 4);
    draw_cells(b);
    scene_step(b);
    // Wizard 2 on (3,4) is current, and distanza[2] ends as its distance to (15,18), the last cell
    // drawn. Slot 1 stays 0. The 270 blends equal 15 columns by 18 rows.
    EXPECT_DOUBLE_EQ(b.distanza[2], std::hypot(15 - 3, 18 - 4));
    EXPECT_EQ(b.distanza[1], 0);
    EXPECT_EQ(with_op("alpha_blend").size(), 270u);
}

TEST_F(CellStage, TrapBeforeFirstAnimationStepReadsAboveTheSheet) {
    b.trappole(2, 3) = 1;
    b.animazione_trappole = 0;
    draw(2, 3);
    // trappole 1 with animazione_trappole 0 gives source y (0 - 1) * 32 = -32, above the sheet's
    // top edge.
    EXPECT_EQ(from_sheet(SheetId::trap),
              std::vector<Call>{keyed(SheetId::trap, {32, -32, 32, 32}, 32, 64)});
}

TEST_F(CellStage, FrameDrawsTrapThenMarkerThenWizardAndShowsEverything) {
    place(1, 6, 7);
    b.trappole(6, 7) = 2;
    disegna_scena(b);
    const auto& calls = platform.calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, "clear");
    EXPECT_EQ(calls.front().surface, Surface::P);
    // first_from skips line calls, so each index points at the first copy actually taken from that
    // sheet.
    const int trap = first_from(SheetId::trap);
    const int marker = first_from(SheetId::CPG_1);
    const int body = first_from(SheetId::aniOmino_0);
    EXPECT_LT(trap, marker);
    EXPECT_LT(marker, body);
    // The portrait column comes after the board, then every surface is shown.
    EXPECT_LT(body, static_cast<int>(
                        std::find_if(calls.begin(), calls.end(),
                                     [](const Call& c) { return c.surface == Surface::magoz0; }) -
                        calls.begin()));
    std::vector<Surface> shown;
    for (const Call& c : with_op("show")) shown.push_back(c.surface);
    EXPECT_EQ(shown,
              (std::vector<Surface>{Surface::P, Surface::magoz0, Surface::magoz1, Surface::magoz2,
                                    Surface::magoz3, Surface::magoz4, Surface::magoz5}));
    EXPECT_EQ(calls.back().op, "show");
}

TEST_F(CellStage, FrameAppliesTheDashRule) {
    mago& w = place(1, 6, 7);
    w.scatto = true;
    w.MV = 0;
    disegna_scena(b);
    // With scatto on and no movement left, drawing a frame marks the turn done. disegna_scena
    // changes battle state as well as drawing.
    EXPECT_TRUE(w.turno_fatto);
}

}  // namespace
}  // namespace zv
