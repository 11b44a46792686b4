/*
 * Tests the walk and the teleport of a selected wizard, both driven by presses on cell middles,
 * and reads position, occupancy, movement and mana afterwards. A walk costs the straight-line
 * distance out of the wizard's movement points. A teleport costs 50 mana and ends the action.
 */
#include <cmath>

#include "battle/turns.h"
#include "click_fixture.h"

namespace zv::test {
namespace {

TEST(Walk, CostsTheStraightLineDistanceWithinTheWizardsPoints) {
    struct Case {
        int x0, y0, x, y;
        bool moves;
        double mv_left;
    };
    // With 4 points, (5, 5) to (7, 8) costs sqrt(13) ≈ 3.61 and is allowed. (8, 8) would cost
    // sqrt(18) ≈ 4.24, so it is refused and nothing is spent. The last two cases reach the top row
    // and the bottom row.
    for (auto k : {Case{5, 5, 9, 5, true, 0},
                   {5, 5, 7, 8, true, 4 - std::sqrt(13.0)},
                   {5, 5, 8, 8, false, 4},
                   {5, 5, 6, 6, true, 4 - std::sqrt(2.0)},
                   {5, 3, 5, 1, true, 2},
                   {5, 17, 5, 18, true, 3}}) {
        Field f;
        mago& s = f.place(1, k.x0, k.y0, 1);
        f.select(1);
        f.press(k.x, k.y);
        const int col = k.moves ? k.x : k.x0, row = k.moves ? k.y : k.y0;
        EXPECT_EQ(s.POSX, col) << k.x << "," << k.y;
        EXPECT_EQ(s.POSY, row) << k.x << "," << k.y;
        EXPECT_EQ(f.at(col, row), 1);
        EXPECT_EQ(f.at(k.x0, k.y0) == 0, k.moves);
        EXPECT_DOUBLE_EQ(s.MV, k.mv_left) << k.x << "," << k.y;
    }
}

TEST_F(Board, AWalkLeavesAFractionThatLaterWalksSpend) {
    mago& s = place(1, 5, 5, 1);
    select(1);
    press(6, 6);
    // sqrt(2) ≈ 1.41 is spent first, then 2 more, which leaves about 0.59: too little for the
    // 1-cell step to (9, 6).
    press(8, 6);
    EXPECT_DOUBLE_EQ(s.MV, 2 - std::sqrt(2.0));
    EXPECT_EQ(s.POSX, 8);
    press(9, 6);
    EXPECT_EQ(s.POSX, 8);
    // Walking plays nothing and neither ends the action nor disarms the walk.
    EXPECT_EQ(s.ANIMA, 1);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(s.turno_fatto);
    EXPECT_TRUE(s.MOD_PASSI);
}

TEST_F(Board, AWalkGoesOverWhatStandsBetweenButNotOntoIt) {
    mago& s = place(1, 5, 5, 1);
    b.occupante(6, 5) = 9;
    place(3, 7, 5, 1).turno_fatto = true;
    select(1);
    press(6, 5);
    EXPECT_EQ(s.POSX, 5);
    EXPECT_EQ(at(6, 5), 9);
    // Both the figure on (6, 5) and the wizard on (7, 5) are passed over, and the 3-cell walk
    // leaves 1 point.
    press(8, 5);
    EXPECT_EQ(s.POSX, 8);
    EXPECT_DOUBLE_EQ(s.MV, 1);
}

TEST(Walk, NeedsTheWalkArmedOnASelectedWizardThatHasNotActed) {
    for (bool mago::*flag : {&mago::MOD_PASSI, &mago::SELEZIONATO, &mago::turno_fatto}) {
        Field f;
        mago& s = f.place(1, 5, 5, 1);
        f.select(1);
        // Flipping any one of the three flags is enough to refuse the walk.
        s.*flag = !(s.*flag);
        f.press(6, 5);
        EXPECT_EQ(s.POSX, 5);
        EXPECT_EQ(f.at(6, 5), 0);
        EXPECT_DOUBLE_EQ(s.MV, 4);
    }
}

TEST_F(Board, AWalkOntoATrapSpringsIt) {
    mago& s = place(1, 5, 5, 1);
    b.trappole(6, 5) = 1;
    select(1);
    press(6, 5);
    EXPECT_TRUE(s.ferito_trappola);
    EXPECT_LT(s.hp, 60);
    EXPECT_EQ(sounds(), std::vector<std::string>{"\\Audio\\caduta.Wav"});
}

TEST_F(Board, AnArmedTeleportTakesTheWizardToAnyEmptyCellForFiftyMana) {
    mago& s = place(1, 5, 5, 1);
    b.occupante(15, 18) = 9;
    select(1);
    s.teletrasporto = true;
    s.MV = 100;
    // A cell held by the slot-9 figure is refused, and no mana is taken.
    press(15, 18);
    EXPECT_EQ(s.POSX, 5);
    EXPECT_EQ(s.mp, 80);
    press(15, 1);
    EXPECT_EQ(s.POSX, 15);
    EXPECT_EQ(s.POSY, 1);
    EXPECT_EQ(at(15, 1), 1);
    EXPECT_EQ(at(5, 5), 0);
    EXPECT_EQ(s.mp, 30);
    // Movement is zeroed even from 100.
    EXPECT_EQ(s.MV, 0);
    EXPECT_EQ(s.ANIMA, 1);
    EXPECT_TRUE(s.turno_fatto);
    EXPECT_FALSE(s.teletrasporto);
    EXPECT_EQ(b.screen.Label1, "30");
    EXPECT_EQ(sounds(), std::vector<std::string>{"\\Audio\\teletrasporto.wav"});
    // The action is spent: a further press moves nothing.
    press(14, 1);
    EXPECT_EQ(s.POSX, 15);
}

TEST_F(Board, ATeleportNearByPreEmptsTheWalk) {
    mago& s = place(1, 5, 5, 1);
    select(1).teletrasporto = true;
    // A cell that the walk could reach still goes by teleport, so all movement and 50 mana are
    // spent.
    press(6, 5);
    EXPECT_EQ(s.POSX, 6);
    EXPECT_EQ(s.MV, 0);
    EXPECT_EQ(s.mp, 30);
}

TEST_F(Board, ATeleportWaitsForTheWalkToBeArmedAgainEvenAcrossTurns) {
    mago& s = place(1, 5, 5, 1);
    select(1).MOD_PASSI = false;
    s.teletrasporto = true;
    press(12, 12);
    EXPECT_EQ(s.POSX, 5);
    // The teleport flag outlives Command1_Click. Only after the press on the wizard's own cell
    // does the far press teleport.
    Command1_Click(b);
    press(5, 5);
    press(12, 12);
    EXPECT_EQ(s.POSX, 12);
    EXPECT_EQ(s.mp, 30);
}

}  // namespace
}  // namespace zv::test
