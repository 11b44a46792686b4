#include "render/units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/board_fixture.h"

namespace zv {
namespace {

using test::box;
using test::Call;
using test::keyed;

constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class Units : public test::BoardTest {
  protected:
    // Wizard 1 on cell (4, 6) at height 1: anchor (96, 158).
    Units() : w(place(1, 4, 6)) {
        b.pavimento(4, 6) = 1;
        w.ANIMA = 2;
        w.tunica = 4;
        w.testa = 3;
        w.testa_colore = 5;
        w.arma = 2;
    }
    std::vector<Call> frame() {
        platform.calls.clear();
        draw_wizards(b);
        scene_step(b);
        return platform.calls;
    }
    mago& w;
};

TEST_F(Units, LivingWizardLayersGaugeAndMarker) {
    w.hp = 60;
    const std::vector<Call> want{
        keyed(SheetId::aniOmino_0, {0, 0, 32, 32}, 96, 146),
        keyed(SheetId::abiti_0, {32, 128, 32, 32}, 96, 146),
        keyed(SheetId::cappelli, {48, 81, 16, 17}, 103, 140),
        keyed(SheetId::mano, {64, 0, 32, 32}, 96, 146),
        box({96, 148}, {99, 172}, kWhite),
        box({97, 149}, {98, 171}, kRed),
        box({97, 158}, {98, 171}, kGreen),  // 40 lost: 9.2 pixels
        keyed(SheetId::t_dafare, {0, 0, 32, 32}, 96, 140),
    };
    EXPECT_EQ(frame(), want);
}

TEST_F(Units, StoneSkinBurningStaffFlashAndDoneMarker) {
    w.pelle_pietra = true;
    w.bastonefuoco = true;
    w.Colpito_magia = true;
    w.turno_fatto = true;
    const auto v = frame();
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0], keyed(SheetId::aniOmino_7, {0, 0, 32, 32}, 96, 146));
    EXPECT_EQ(v[3], keyed(SheetId::GFX_1, {0, 0, 32, 32}, 96, 146));
    EXPECT_EQ(v[7], keyed(SheetId::Colpito_magia, {0, 0, 32, 32}, 94, 148));
    EXPECT_EQ(v[8], keyed(SheetId::t_fatto, {0, 0, 32, 32}, 96, 142));
}

TEST_F(Units, TeleportPictureReplacesTheLayersButNotTheRest) {
    w.teletrasporto = true;
    const auto v = frame();
    std::vector<std::string> ops;
    for (const Call& c : v) ops.push_back(c.op);
    EXPECT_EQ(
        ops, (std::vector<std::string>{"box", "box", "box", "transparent_blt", "transparent_blt"}));
    EXPECT_EQ(v[3], keyed(SheetId::GFX_0, {0, 0, 32, 32}, 96, 148));
    EXPECT_EQ(v[4].sheet, SheetId::t_dafare);
    EXPECT_DOUBLE_EQ(w.bastone_y_giu, 0.1);
}

TEST_F(Units, FallenWizardShowsOnlyTheFallenPicture) {
    b.danno = 12;
    b.blittarosso = true;
    w.colpito = true;
    w.Colpito_magia = true;
    struct Case {
        int hp;
        bool alive;
    };
    for (auto c : {Case{0, true}, {-7, true}, {50, false}}) {
        w.hp = c.hp;
        w.vivo = c.alive;
        EXPECT_EQ(frame(), std::vector<Call>{keyed(SheetId::aniOmino_6, {0, 0, 32, 32}, 96, 146)});
        EXPECT_EQ(w.bastone_y_giu, 0);
    }
}

TEST_F(Units, GaugeGeometry) {
    struct Case {
        int hp, hpmax;
        Point top, bottom;  // the green box's corners as passed
    };
    for (auto c : {
             Case{100, 100, {97, 149}, {98, 171}},
             {50, 100, {97, 160}, {98, 171}},  // 11.5 lost: 160.5 rounds to the even 160
             {1, 100, {97, 172}, {98, 171}},   // 22.77 lost
             {10, 120, {97, 174}, {98, 171}},  // 25.3 lost: the corners cross
             {100, 80, {97, 144}, {98, 171}},  // a gain shows above the gauge
         }) {
        w.hp = c.hp;
        w.HPMAX = c.hpmax;
        frame();
        const auto boxes = with_op("box");
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[2], box(c.top, c.bottom, kGreen)) << c.hp << "/" << c.hpmax;
    }
    // Crossed corners draw the box between them, below the gauge (with a
    // marker picture that is all key, so that it covers nothing).
    platform.set_sheet(SheetId::t_dafare, Image(32, 32, argb(255, 0, 255)));
    w.hp = 10;
    w.HPMAX = 120;
    frame();
    const Image& p = platform.surface(Surface::P);
    for (int y = 171; y <= 174; ++y) EXPECT_EQ(p.at(97, y), argb(0, 255, 0)) << y;
    EXPECT_EQ(p.at(97, 175), argb(0, 0, 0));
    EXPECT_EQ(p.at(97, 170), argb(255, 0, 0));
}

TEST_F(Units, StaffBobRunsA101FrameCycle) {
    std::vector<int> staff_y;
    for (int f = 0; f < 203; ++f) staff_y.push_back(frame()[3].dst.y);
    // Sinks for 51 frames, rises back for 50, and starts again at frame 101.
    EXPECT_EQ(staff_y[0], 146);
    EXPECT_EQ(staff_y[50], 151);
    EXPECT_EQ(staff_y[51], 151);
    EXPECT_EQ(staff_y[100], 146);
    for (int f = 0; f < 101; ++f) {
        EXPECT_EQ(staff_y[f + 101], staff_y[f]) << f;
        EXPECT_GE(staff_y[f], 146);
        EXPECT_LE(staff_y[f], 151);
    }
    // 203 frames: two cycles and one step into the third.
    EXPECT_DOUBLE_EQ(w.bastone_y_giu, 0.1);
    for (int f = 0; f < 100; ++f) frame();
    EXPECT_EQ(w.bastone_y_giu, 0);
    EXPECT_EQ(w.bastone_y_su, 0);
}

TEST_F(Units, StaffStandsStillAtRestButTheCycleStillCloses) {
    w.ANIMA = 1;
    w.bastone_y_giu = 3;
    w.bastone_y_su = 1;
    frame();
    EXPECT_EQ(w.bastone_y_giu, 3);
    EXPECT_EQ(w.bastone_y_su, 1);
    w.bastone_y_giu = 5.2;
    w.bastone_y_su = 5;
    frame();
    EXPECT_EQ(w.bastone_y_giu, 0);
    EXPECT_EQ(w.bastone_y_su, 0);
}

TEST_F(Units, LaterWizardsAreDrawnOverEarlierOnes) {
    place(2, 4, 7);
    place(3, 4, 5);
    frame();
    const auto bodies = from_sheet(SheetId::aniOmino_0);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0].dst.y, 146);  // wizard 1
    EXPECT_EQ(bodies[1].dst.y, 180);
    EXPECT_EQ(bodies[2].dst.y, 116);
}

TEST_F(Units, Projectile) {
    b.proiettili.attivo = true;
    b.proiettili.x = 2.2;       // 54.4
    b.proiettili.y = 1.296875;  // 17.5, to the even 18
    struct Case {
        int gfx;
        std::vector<SheetId> want;
    };
    for (const auto& c : std::vector<Case>{{0, {}},
                                           {1, {SheetId::att_magico}},
                                           {2, {SheetId::freccia_fuoco}},
                                           {3, {SheetId::pietra}},
                                           {4, {}}}) {
        b.GFX = c.gfx;
        platform.calls.clear();
        draw_projectile(b);
        std::vector<SheetId> got;
        for (const Call& call : platform.calls) {
            EXPECT_EQ(call, keyed(call.sheet, {0, 0, 11, 11}, 54, 18));
            got.push_back(call.sheet);
        }
        EXPECT_EQ(got, c.want) << c.gfx;
    }
    b.proiettili.attivo = false;
    platform.calls.clear();
    draw_projectile(b);
    EXPECT_TRUE(platform.calls.empty());
}

}  // namespace
}  // namespace zv
