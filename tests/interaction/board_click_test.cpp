/*
 * Tests how board pixel coordinates become cells and what a press on a cell does. It covers
 * selecting and deselecting wizards, arming the walk, attack modes that hold the selection, and
 * presses on empty or outside cells. The Board fixture and Field place roster entries on a column
 * and row, select one, and press cells. The tests then read the battle state b, the occupants and
 * the sounds that were played.
 */
#include "interaction/board_click.h"

#include <cmath>
#include <limits>

#include "click_fixture.h"

namespace zv::test {
namespace {

TEST(CellAt, DropsTheFractionOfEachCell) {
    struct Case {
        double x, y;
        int c, r;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Cells are 32 pixels and numbered from 1. 479.9 / 32 is 14.99, which floors to 14 and gives
    // column 15. -0.5 floors to -1, giving 0, and -40 floors to -2, giving -1. A huge x and a NaN
    // y still map to fixed ints.
    for (auto k : {Case{0, 0, 1, 1},
                   {31.9, 0, 1, 1},
                   {32, 32, 2, 2},
                   {479.9, 575.9, 15, 18},
                   {480, 10, 16, 1},
                   {-0.5, 10, 0, 1},
                   {-40, 10, -1, 1},
                   {1e300, nan, 21, -1}}) {
        const Cell cell = cell_at(k.x, k.y);
        EXPECT_EQ(cell.c, k.c) << k.x;
        EXPECT_EQ(cell.r, k.r) << k.y;
    }
}

TEST_F(Board, APressOnAnIdleWizardSelectsItAndArmsItsWalk) {
    place(1, 3, 3, 1);
    mago& enemy = place(5, 9, 12, 2);
    enemy.nome = "Ossik";
    enemy.classe = 3;
    // Entry 1 is selected first, so the press on entry 5 has to move the selection away from it.
    select(1);
    press(9, 12);
    EXPECT_EQ(b.indice, 5);
    EXPECT_TRUE(enemy.SELEZIONATO);
    EXPECT_TRUE(enemy.MOD_PASSI);
    EXPECT_FALSE(b.maghi[1].SELEZIONATO);
    EXPECT_FALSE(b.maghi[1].MOD_PASSI);
    EXPECT_EQ(sounds(), std::vector<std::string>{"\\Audio\\pop.wav"});
    // The panel and the spell icons follow the new wizard.
    EXPECT_EQ(b.screen.Label5, "Ossik");
    EXPECT_TRUE(b.screen.magia_visible[6]);
    EXPECT_FALSE(b.screen.magia_visible[0]);
    // The next press on an empty cell in reach walks it.
    press(9, 9);
    EXPECT_EQ(at(9, 9), 5);
    EXPECT_EQ(enemy.POSY, 9);
}

TEST_F(Board, AWizardThatHasActedIsSelectedWithoutItsWalk) {
    place(1, 3, 3, 1);
    place(2, 4, 3, 1).turno_fatto = true;
    press(4, 3);
    EXPECT_EQ(b.indice, 2);
    EXPECT_TRUE(b.maghi[2].SELEZIONATO);
    EXPECT_FALSE(b.maghi[2].MOD_PASSI);
    // A second press on it changes nothing.
    press(4, 3);
    EXPECT_TRUE(b.maghi[2].SELEZIONATO);
    EXPECT_FALSE(b.maghi[2].MOD_PASSI);
    // The second press on the acted wizard plays no sound, so only the first press's pop is heard.
    EXPECT_EQ(sounds().size(), 1u);
}

TEST(Selection, AnArmedAttackHoldsTheSelectionUntilTheWizardItselfIsPressed) {
    // The same checks run for each of the three attack modes, set through a member pointer.
    for (bool mago::*mode : {&mago::attacco_fisico, &mago::mod_spinta, &mago::attacco_magico}) {
        Field f;
        f.place(1, 5, 5, 1);
        f.place(2, 10, 10, 1);
        f.place(6, 11, 5, 2);
        mago& s = f.select(1);
        s.MOD_PASSI = false;
        s.*mode = true;
        // With a mode armed, presses on a friend and on a foe neither move the selection nor play
        // a sound.
        f.press(10, 10);
        f.press(11, 5);
        EXPECT_EQ(f.b.indice, 1);
        EXPECT_FALSE(f.b.maghi[2].SELEZIONATO);
        EXPECT_FALSE(f.b.maghi[6].SELEZIONATO);
        EXPECT_TRUE(s.*mode);
        EXPECT_TRUE(f.sounds().empty());
        // Pressing the selected wizard itself disarms the mode and arms the walk again.
        f.press(5, 5);
        EXPECT_FALSE(s.*mode);
        EXPECT_TRUE(s.MOD_PASSI);
        EXPECT_TRUE(s.SELEZIONATO);
    }
}

TEST_F(Board, PressingTheSelectedWizardKeepsAnArmedTeleport) {
    mago& s = place(1, 5, 5, 1);
    select(1).MOD_PASSI = false;
    s.teletrasporto = true;
    // Teleport survives the press, while parry, magic shield and summoning are cleared.
    s.parata = s.scudomagico = s.evocazione = true;
    press(5, 5);
    EXPECT_TRUE(s.MOD_PASSI);
    EXPECT_TRUE(s.teletrasporto);
    EXPECT_FALSE(s.parata || s.scudomagico || s.evocazione);
}

TEST_F(Board, NeitherASummonedFigureNorTheFallenCanBeSelected) {
    place(1, 5, 5, 1);
    place(3, 8, 8, 2).vivo = false;
    // The cell holds entry 9, which was never placed, and entry 3 lies fallen on (8, 8).
    b.occupante(7, 7) = 9;
    select(1);
    press(7, 7);
    press(8, 8);
    EXPECT_EQ(b.indice, 1);
    EXPECT_FALSE(b.maghi[9].SELEZIONATO);
    EXPECT_FALSE(b.maghi[3].SELEZIONATO);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Board, AnEmptyCellWithNothingArmedOnlyMeasuresAndRefreshesTheSpellIcons) {
    mago& s = place(1, 5, 5, 1);
    s.classe = 2;
    place(4, 9, 9, 2);
    b.indice = 1;
    // The whole roster is copied so that no change in any wizard's position, selection or MV can
    // go unnoticed.
    const auto before = b.maghi;
    press(8, 9);
    // The distance from (5, 5) to (8, 9) is measured: 3 across and 4 down give 5.
    EXPECT_DOUBLE_EQ(b.distanza[1], 5);
    for (int i = 0; i < kRosterSize; ++i) {
        EXPECT_EQ(b.maghi[i].POSX, before[i].POSX);
        EXPECT_EQ(b.maghi[i].SELEZIONATO, before[i].SELEZIONATO);
        EXPECT_EQ(b.maghi[i].MV, before[i].MV);
    }
    // Class 2 shows icons 3 and 5.
    EXPECT_TRUE(b.screen.magia_visible[3] && b.screen.magia_visible[5]);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Board, ThePixelStripPastTheLastColumnIsNoCell) {
    mago& s = place(1, 15, 4, 1);
    select(1).teletrasporto = true;
    // x 480 gives column 16, one past the last, so the armed teleport neither moves the wizard nor
    // fires.
    p_mousedown(b, 480, 100);
    EXPECT_EQ(s.POSX, 15);
    EXPECT_EQ(at(16, 4), 0);
    EXPECT_TRUE(s.teletrasporto);
    s.teletrasporto = false;
    // 480.5 also lands in column 16 and moves nothing, even with no mode armed.
    p_mousedown(b, 480.5, 100);
    EXPECT_EQ(s.POSX, 15);
    EXPECT_DOUBLE_EQ(s.MV, 4);
    // The spell icons are refreshed all the same.
    EXPECT_TRUE(b.screen.magia_visible[0]);
}

}  // namespace
}  // namespace zv::test
