/*
 * Tests the close-combat rules through presses on a hand-built Field: a strike or a push is armed
 * on the selected wizard. Each test places wizards, sets one mode flag and presses a cell at its
 * middle. It then reads hit points, cells, mode flags and the sounds the recording platform kept.
 * Tables of cases build a fresh Field for each case, so no state carries over between cases. Slot
 * 9 stands for a summoned figure, written straight onto a cell without a placed record. The trap
 * cases also call controlla_trappole and the trap timer directly.
 */
#include <cmath>
#include <cstdint>

#include "battle/traps.h"
#include "click_fixture.h"

namespace zv::test {
namespace {

// Worked cases with 60 hp: 12 - 2 - 5 = 5 leaves 55; 12 with no defence leaves 48; 3 - 2 - 5 = -4
// raises hp to 64. Afterwards the battle's danno holds the amount actually taken, 60 - hp_after.
TEST(Strike, TakesTheDamageLessBothPhysicalDefences) {
    struct Case {
        double danno, defence, temp;
        int hp_after;
    };
    // A defence above the damage gives the difference back.
    for (auto k : {Case{12, 2, 5, 55}, {12, 0, 0, 48}, {3, 2, 5, 64}}) {
        Field f;
        mago& s = f.place(1, 5, 5, 1);
        mago& t = f.place(6, 5, 6, 2);
        t.difesa_fisica = k.defence;
        t.difesa_fisica_temp = k.temp;
        f.select(1);
        s.MOD_PASSI = false;
        s.attacco_fisico = true;
        f.b.danno = k.danno;
        f.press(5, 6);
        EXPECT_EQ(t.hp, k.hp_after) << k.danno;
        EXPECT_DOUBLE_EQ(f.b.danno, 60 - k.hp_after);
        EXPECT_TRUE(t.colpito);
        EXPECT_TRUE(f.b.blittarosso);
        EXPECT_FALSE(s.attacco_fisico);
        EXPECT_TRUE(s.turno_fatto);
        // A strike spends all remaining movement as well as the action.
        EXPECT_EQ(s.MV, 0);
        EXPECT_EQ(f.sounds(), std::vector<std::string>{"\\Audio\\pugno.wav"});
    }
}

// Of the three pressed cells only (5, 6) is a side neighbour, and it holds a teammate. (6, 4) is
// diagonal and (7, 5) is two cells off, so nothing is struck and the strike stays armed.
TEST_F(Board, AStrikeReachesOnlyAnEnemyBesideTheWizard) {
    mago& s = place(1, 5, 5, 1);
    place(2, 5, 6, 1);
    place(6, 6, 4, 2);
    place(7, 7, 5, 2);
    select(1);
    s.MOD_PASSI = false;
    s.attacco_fisico = true;
    b.danno = 12;
    for (auto [c, r] : {std::pair{5, 6}, {6, 4}, {7, 5}}) press(c, r);
    for (int i : {2, 6, 7}) EXPECT_EQ(b.maghi[i].hp, 60) << i;
    EXPECT_TRUE(s.attacco_fisico);
    EXPECT_FALSE(s.turno_fatto);
    EXPECT_EQ(b.indice, 1);
}

// With 5 hp against 12 damage the target dies. Its cell is emptied and the striker loses its
// selection, but blittarosso stays set, so the number is still drawn.
TEST_F(Board, AFatalStrikeClearsTheCellAndTheSelectionAndStillShowsTheNumber) {
    mago& s = place(1, 5, 5, 1);
    mago& t = place(6, 6, 5, 2);
    t.hp = 5;
    select(1);
    s.attacco_fisico = true;
    b.danno = 12;
    press(6, 5);
    EXPECT_FALSE(t.vivo);
    EXPECT_EQ(at(6, 5), 0);
    EXPECT_FALSE(s.SELEZIONATO);
    EXPECT_TRUE(b.blittarosso);
}

// Slot 9 has no placed record here, so its hp just drops by the 8 damage to -8, and the figure
// keeps its cell however low that goes.
TEST_F(Board, ASummonedFigureIsStruckThroughSlotNineAndStays) {
    mago& s = place(1, 5, 5, 1);
    b.occupante(5, 4) = 9;
    select(1);
    s.attacco_fisico = true;
    b.danno = 8;
    press(5, 4);
    EXPECT_EQ(b.maghi[9].hp, -8);
    EXPECT_EQ(at(5, 4), 9);
    EXPECT_TRUE(s.turno_fatto);
}

TEST(Push, MovesTheNeighbourOneCellAwayFromThePusher) {
    struct Case {
        int c, r, team, to_c, to_r;
    };
    // The target moves one cell further along the line from pusher to target: pusher (5, 5) and
    // target (6, 5) put it on (7, 5). The third case shows that a teammate is pushed too.
    for (auto k : {Case{6, 5, 2, 7, 5}, {4, 5, 2, 3, 5}, {5, 6, 1, 5, 7}, {5, 4, 2, 5, 3}}) {
        Field f;
        mago& s = f.place(1, 5, 5, 1);
        mago& t = f.place(6, k.c, k.r, k.team);
        f.select(1);
        s.MOD_PASSI = false;
        s.mod_spinta = true;
        f.press(k.c, k.r);
        EXPECT_EQ(t.POSX, k.to_c) << k.c << "," << k.r;
        EXPECT_EQ(t.POSY, k.to_r) << k.c << "," << k.r;
        EXPECT_EQ(f.at(k.to_c, k.to_r), 6);
        EXPECT_EQ(f.at(k.c, k.r), 0);
        EXPECT_EQ(t.hp, 60);
        EXPECT_TRUE(s.turno_fatto);
        EXPECT_FALSE(s.mod_spinta);
        // A push spends the action but none of the movement points, unlike a strike.
        EXPECT_DOUBLE_EQ(s.MV, 4);
        EXPECT_EQ(f.sounds(), std::vector<std::string>{"\\Audio\\pugno.wav"});
    }
}

// A blocked push changes nothing: the mode stays armed, the action stays unspent and no sound
// plays, whether the far cell holds a placed wizard or the slot-9 figure.
TEST(Push, StopsAtAWizardOrAFigureBeyondTheNeighbour) {
    for (bool figure : {false, true}) {
        Field f;
        mago& s = f.place(1, 5, 5, 1);
        mago& t = f.place(6, 6, 5, 2);
        if (figure)
            f.b.occupante(7, 5) = 9;
        else
            f.place(3, 7, 5, 2);
        f.select(1);
        s.mod_spinta = true;
        f.press(6, 5);
        EXPECT_EQ(t.POSX, 6) << figure;
        EXPECT_EQ(f.at(6, 5), 6);
        EXPECT_TRUE(s.mod_spinta);
        EXPECT_FALSE(s.turno_fatto);
        EXPECT_TRUE(f.sounds().empty());
    }
}

TEST(Push, SendsAWizardOffTheShownBoardOnEverySide) {
    struct Case {
        int sc, sr, c, r, to_c, to_r;
    };
    // Columns 16 and 0 and rows 19 and 0 lie outside the 15 columns and 18 rows that the presses
    // reach, yet the pushed wizard is still written onto those cells.
    for (auto k : {Case{14, 4, 15, 4, 16, 4},
                   {2, 4, 1, 4, 0, 4},
                   {6, 17, 6, 18, 6, 19},
                   {6, 2, 6, 1, 6, 0}}) {
        Field f;
        mago& s = f.place(1, k.sc, k.sr, 1);
        mago& t = f.place(6, k.c, k.r, 2);
        f.select(1);
        s.mod_spinta = true;
        f.press(k.c, k.r);
        EXPECT_EQ(t.POSX, k.to_c) << k.c << "," << k.r;
        EXPECT_EQ(t.POSY, k.to_r) << k.c << "," << k.r;
        EXPECT_EQ(f.at(k.to_c, k.to_r), 6);
        EXPECT_EQ(f.at(k.c, k.r), 0);
        EXPECT_TRUE(s.turno_fatto);
        // Out there it can no longer be clicked: a press on the edge pixel
        // past the last column runs no rule.
        s.turno_fatto = false;
        s.mod_spinta = true;
        // Pixel 480 is where a sixteenth column would begin.
        p_mousedown(f.b, 480, 32.0 * (k.to_r - 1) + 16);
        EXPECT_EQ(f.at(k.to_c, k.to_r), 6);
        EXPECT_TRUE(s.mod_spinta);
    }
}

TEST(Push, AWizardStruckOnTheEdgeAndPushedOutIsThrownOffInsideTheGrids) {
    // Struck by a trap on the last shown cell, pushed onto another trap just
    // past it, then thrown off by the trap timer: every cell the throw may
    // pick stays inside the grids, whichever way the draw goes.
    struct Case {
        int c, r, to_c, to_r;
    };
    for (auto k : {Case{15, 4, 16, 4}, {1, 4, 0, 4}, {6, 18, 6, 19}, {6, 1, 6, 0}}) {
        // Eight seeds vary the random draw that picks where the trap timer throws the wizard.
        for (uint64_t seed = 0; seed < 8; ++seed) {
            Field f;
            f.b.rng.seed(seed);
            // This puts the pusher one step behind the target on the same line: target (15, 4)
            // pushed to (16, 4) gives a pusher on (14, 4).
            const int sc = 2 * k.c - k.to_c, sr = 2 * k.r - k.to_r;
            mago& s = f.place(1, sc, sr, 1);
            mago& t = f.place(6, k.c, k.r, 2);
            f.b.trappole(k.c, k.r) = 1;
            f.b.trappole(k.to_c, k.to_r) = 1;
            // The check springs the first trap before the push, so the target is already marked as
            // trap-struck when it lands on the second trap.
            controlla_trappole(f.b);
            ASSERT_TRUE(t.ferito_trappola);
            f.select(1);
            s.mod_spinta = true;
            f.press(k.c, k.r);
            ASSERT_EQ(f.at(k.to_c, k.to_r), 6);
            timer_colpito_trappola_Timer(f.b);
            EXPECT_FALSE(t.ferito_trappola);
            EXPECT_TRUE(Grid<double>::inside(static_cast<int>(t.POSX), static_cast<int>(t.POSY)));
            // The throw moves it exactly one cell from where it landed, carries its slot number
            // along and empties the landing cell.
            EXPECT_EQ(std::abs(t.POSX - k.to_c) + std::abs(t.POSY - k.to_r), 1);
            EXPECT_EQ(f.at(static_cast<int>(t.POSX), static_cast<int>(t.POSY)), 6);
            EXPECT_EQ(f.at(k.to_c, k.to_r), 0);
        }
    }
}

TEST_F(Board, APushIntoTheTopRowsIsAllowed) {
    mago& s = place(1, 6, 3, 1);
    mago& t = place(6, 6, 2, 2);
    select(1);
    s.mod_spinta = true;
    press(6, 2);
    EXPECT_EQ(t.POSY, 1);
    EXPECT_EQ(at(6, 1), 6);
}

TEST_F(Board, APushOntoATrapSpringsIt) {
    mago& s = place(1, 5, 5, 1);
    mago& t = place(6, 6, 5, 2);
    b.trappole(7, 5) = 3;
    select(1);
    s.mod_spinta = true;
    press(6, 5);
    EXPECT_TRUE(t.ferito_trappola);
    // The trap value 3 here costs at least 51 of the 60 hp.
    EXPECT_LE(t.hp, 60 - 51);
    EXPECT_EQ(sounds().back(), "\\Audio\\trappola.Wav");
}

TEST(Push, ASummonedFigureGoesLeftElseUpFromAnySide) {
    struct Case {
        int sc, sr;
        bool left_taken, up_taken;
        int to_c, to_r;
    };
    // The figure stands on (6, 5); its slot's own place is (0, 0).
    for (auto k : {Case{7, 5, false, false, 5, 5},
                   {6, 6, false, false, 5, 5},
                   {5, 5, false, false, 6, 4},
                   {6, 6, true, false, 6, 4},
                   {6, 4, false, false, 5, 5},
                   {6, 6, true, true, 6, 5}}) {
        // Pushed from the right or from below, the figure goes left to (5, 5). Pushed from the
        // left, where the pusher holds that cell, it goes up to (6, 4). With both left and up
        // taken it stays where it is and the action is not spent.
        Field f;
        mago& s = f.place(1, k.sc, k.sr, 1);
        f.b.occupante(6, 5) = 9;
        if (k.left_taken) f.place(2, 5, 5, 2);
        if (k.up_taken) f.place(3, 6, 4, 2);
        f.select(1);
        s.mod_spinta = true;
        f.press(6, 5);
        EXPECT_EQ(f.at(k.to_c, k.to_r), 9) << k.sc << "," << k.sr;
        EXPECT_EQ(s.turno_fatto, k.to_c != 6 || k.to_r != 5);
        // Its record moves by the step the figure took, away from its own place.
        EXPECT_EQ(f.b.maghi[9].POSX, k.to_c - 6) << k.sc << "," << k.sr;
        EXPECT_EQ(f.b.maghi[9].POSY, k.to_r - 5) << k.sc << "," << k.sr;
    }
}

}  // namespace
}  // namespace zv::test
