#include "render/smoke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/smoke.h"
#include "render/board_fixture.h"

namespace zv {
namespace {

using test::Call;

class Smoke : public test::BoardTest {
  protected:
    std::vector<Call> smoke_calls() const {
        std::vector<Call> out;
        for (const Call& c : platform.calls)
            if (c.op == "alpha_blend" && c.dst.w == 2) out.push_back(c);
        return out;
    }
};

TEST_F(Smoke, FirstTickGivesBirthToEveryParticle) {
    Rng expected = b.rng;
    Timer1_Timer(b);
    // Particle 1 takes the first five draws: rise, drift twice, then life and start.
    for (int k = 0; k < 3; ++k) expected.next();
    EXPECT_EQ(b.fumi[1].vita, std::floor(150 * expected.next()));
    EXPECT_EQ(b.fumi[1].x, std::floor(8 * expected.next()));
    for (int i = 1; i < kSmokePool; ++i) {
        const fumo& p = b.fumi[i];
        ASSERT_EQ(p.colore, 5) << i;
        ASSERT_EQ(p.y, 0) << i;
        ASSERT_TRUE(p.x >= 0 && p.x <= 7 && p.x == std::floor(p.x)) << i;
        ASSERT_TRUE(p.vita >= 0 && p.vita <= 149 && p.vita == std::floor(p.vita)) << i;
    }
    const fumo& unused = b.fumi[0];
    EXPECT_EQ(unused.x + unused.y + unused.vita + unused.colore, 0);
}

TEST_F(Smoke, ParticlesRiseDriftAgeAndAreReborn) {
    b.fumi[1] = {3, -2, 10, 5};
    b.fumi[2] = {6, -40, 1, 5};
    Rng r = b.rng;
    Timer1_Timer(b);
    const double up = 0.1 * std::floor(10 * r.next());
    const double left = 0.1 * std::floor(10 * r.next());
    const double right = 0.1 * std::floor(10 * r.next());
    EXPECT_DOUBLE_EQ(b.fumi[1].y, -2 - up);
    EXPECT_DOUBLE_EQ(b.fumi[1].x, 3 - left + right);
    EXPECT_EQ(b.fumi[1].vita, 9);
    // Particle 2 runs out of life: back to the anchor with a new life and start.
    for (int k = 0; k < 3; ++k) r.next();
    EXPECT_EQ(b.fumi[2].vita, std::floor(150 * r.next()));
    EXPECT_EQ(b.fumi[2].x, std::floor(8 * r.next()));
    EXPECT_EQ(b.fumi[2].y, 0);
}

TEST_F(Smoke, DrawBlendsTheFirst199ParticlesAroundTheAnchor) {
    b.fumi[1] = {2.5, -3.5, 20, 5};
    b.fumi[2] = {1.5, 0.5, 20, 6};
    b.fumi[200] = {0, 0, 20, 3};
    Rng r = b.rng;
    Rng alphas = b.rng;
    draw_smoke(b, alphas, 64, 96, 4);  // anchor at (64, 108)
    const auto v = smoke_calls();
    ASSERT_EQ(v.size(), 199u);
    EXPECT_EQ(v[0].sheet, SheetId::fumo_5);
    EXPECT_EQ(v[0].dst, (Rect{66, 104, 2, 2}));  // 66.5 and 104.5, halves to even
    EXPECT_EQ(v[0].from, (Rect{0, 0, 2, 2}));
    EXPECT_EQ(v[0].value, 155 - std::floor(10 * r.next()));
    EXPECT_EQ(v[1].sheet, SheetId::fumo_6);
    EXPECT_EQ(v[1].dst, (Rect{66, 108, 2, 2}));
    // Never-touched particles sit on the anchor in white.
    EXPECT_EQ(v[2].sheet, SheetId::fumo_0);
    EXPECT_EQ(v[2].dst, (Rect{64, 108, 2, 2}));
    for (const Call& c : v) {
        EXPECT_GE(c.value, 146);
        EXPECT_LE(c.value, 155);
        EXPECT_NE(c.sheet, SheetId::fumo_3);  // particle 200 is never drawn
    }
}

TEST_F(Smoke, EmittersShowTheSameCloudAndNoneOnTheBottomRow) {
    Timer1_Timer(b);
    Timer1_Timer(b);
    b.fumo_cella(3, 4) = 1;
    b.fumo_cella(7, 9) = -1;
    b.pavimento(7, 9) = 3;
    b.fumo_cella(5, 18) = 1;
    draw_cells(b);
    const auto v = smoke_calls();
    ASSERT_EQ(v.size(), 2u * 199);
    for (int i = 0; i < 199; ++i) {
        // Anchors (64, 112) and (192, 266).
        EXPECT_EQ(v[i].dst.x - 64, v[199 + i].dst.x - 192) << i;
        EXPECT_EQ(v[i].dst.y - 112, v[199 + i].dst.y - 266) << i;
        EXPECT_EQ(v[i].sheet, v[199 + i].sheet);
    }
}

}  // namespace
}  // namespace zv
