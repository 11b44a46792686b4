/*
 * Tests the magic attack and the summon from a Caster fixture. A press on a target in reach
 * launches a projectile from the caster's cell, records the target slot and its offset, and sets a
 * heading; presses during the flight re-aim it. The summon puts slot 9's figure on a free side
 * neighbour of the caster.
 */
#include <cmath>

#include "click_fixture.h"

namespace zv::test {
namespace {

// Wizard 1 of team 1 on (5, 5), selected with a magic attack armed.
struct Caster : Field {
    Caster() {
        mago& s = place(1, 5, 5, 1);
        select(1);
        s.MOD_PASSI = false;
        s.attacco_magico = true;
    }
    mago& s() { return b.maghi[1]; }
};

TEST(Launch, ReachesAnEnemyWithinFourCells) {
    struct Case {
        int c, r, team;
        bool launches;
    };
    // Reach is the straight-line distance: (8, 7) at sqrt(13) ≈ 3.61 launches, (8, 8) at sqrt(18)
    // ≈ 4.24 does not, and a teammate on (6, 5) is never a target.
    for (auto k : {Case{9, 5, 2, true},
                   {8, 7, 2, true},
                   {8, 8, 2, false},
                   {6, 5, 1, false},
                   {5, 1, 2, true}}) {
        Caster f;
        f.place(6, k.c, k.r, k.team);
        f.press(k.c, k.r);
        EXPECT_EQ(f.b.proiettili.attivo, k.launches) << k.c << "," << k.r;
        if (!k.launches) {
            EXPECT_TRUE(f.sounds().empty());
            continue;
        }
        EXPECT_EQ(f.b.proiettili.x, 5);
        EXPECT_EQ(f.b.proiettili.y, 5);
        EXPECT_EQ(f.b.target, 6);
        EXPECT_EQ(f.b.distx, k.c - 5);
        EXPECT_EQ(f.b.disty, k.r - 5);
        EXPECT_EQ(f.sounds(), std::vector<std::string>{"\\Audio\\colpomagico.wav"});
        // The mode, the selection and the action last until the impact.
        EXPECT_TRUE(f.s().attacco_magico);
        EXPECT_TRUE(f.s().SELEZIONATO);
        EXPECT_FALSE(f.s().turno_fatto);
        EXPECT_EQ(f.s().mp, 80);
    }
}

TEST(Launch, HeadsFromStraightDownTowardsGrowingColumns) {
    struct Case {
        int c, r;
        double direzione;
    };
    // Level with the caster the heading stays what it was.
    for (auto k : {Case{5, 8, 0},
                   {5, 2, 3.14159},
                   {7, 7, std::atan(1.0)},
                   {3, 7, -std::atan(1.0)},
                   {3, 3, std::atan(1.0) + 3.14159},
                   {8, 5, 0.25}}) {
        // The heading is atan(dx / dy) when dy > 0 and that plus 3.14159 when dy < 0. For (3, 3),
        // dx = dy = -2, which gives atan(1) + 3.14159. With dy = 0 the preset 0.25 stays.
        Caster f;
        f.b.direzione = 0.25;
        f.place(6, k.c, k.r, 2);
        f.press(k.c, k.r);
        EXPECT_DOUBLE_EQ(f.b.direzione, k.direzione) << k.c << "," << k.r;
    }
}

TEST(Aim, EveryPressDuringTheFlightTurnsTheProjectile) {
    Caster f;
    f.place(6, 5, 8, 2);
    f.b.occupante(9, 9) = 9;
    f.press(5, 8);
    f.b.proiettili.x = 5;
    f.b.proiettili.y = 6.5;
    // An empty cell aims at the blank slot, a figure at its slot's own place.
    f.press(12, 12);
    // Offsets run from the projectile's current spot to the target slot's record, so -5 and -6.5
    // place slot 0's record at (0, 0) here.
    EXPECT_EQ(f.b.target, 0);
    EXPECT_DOUBLE_EQ(f.b.distx, -5);
    EXPECT_DOUBLE_EQ(f.b.disty, -6.5);
    EXPECT_DOUBLE_EQ(f.b.direzione, std::atan(5 / 6.5) + 3.14159);
    f.b.maghi[9].POSX = 7;
    f.b.maghi[9].POSY = 9;
    f.press(9, 9);
    // The aim goes at the figure's record on (7, 9), not at its cell (9, 9): 7 - 5 = 2 and 9 - 6.5
    // = 2.5. Re-aiming plays no sound.
    EXPECT_EQ(f.b.target, 9);
    EXPECT_DOUBLE_EQ(f.b.distx, 2);
    EXPECT_DOUBLE_EQ(f.b.disty, 2.5);
    EXPECT_EQ(f.sounds().size(), 1u);
    // A second enemy in reach starts the projectile again from the caster.
    f.place(7, 7, 5, 2);
    f.press(7, 5);
    EXPECT_EQ(f.b.proiettili.y, 5);
    EXPECT_EQ(f.b.target, 7);
    EXPECT_EQ(f.sounds().size(), 2u);
}

TEST(Launch, ASummonedFigureIsATargetOfTeamZero) {
    Caster f;
    f.b.occupante(5, 7) = 9;
    f.press(5, 7);
    EXPECT_TRUE(f.b.proiettili.attivo);
    EXPECT_EQ(f.b.target, 9);
    // The offsets point from the caster to slot 9's record on (0, 0), not to the figure's cell (5,
    // 7).
    EXPECT_DOUBLE_EQ(f.b.distx, -5);
    EXPECT_DOUBLE_EQ(f.b.disty, -5);
}

TEST(Summon, PlacesTheFigureOnAnEmptyNeighbourOnly) {
    struct Case {
        int c, r;
        bool occupied, placed;
    };
    // Only the side neighbours count: diagonal (6, 6) is refused, as are (5, 7), two cells off,
    // and (6, 5) when it is taken.
    for (auto k : {Case{5, 6, false, true},
                   {4, 5, false, true},
                   {6, 6, false, false},
                   {5, 7, false, false},
                   {6, 5, true, false}}) {
        Field f;
        mago& s = f.place(1, 5, 5, 1);
        if (k.occupied) f.place(6, k.c, k.r, 2);
        // The wizard is selected without select(), so the walk is not armed.
        f.b.indice = 1;
        s.SELEZIONATO = true;
        s.evocazione = true;
        f.press(k.c, k.r);
        EXPECT_EQ(f.at(k.c, k.r) == 9, k.placed) << k.c << "," << k.r;
        EXPECT_EQ(s.evocazione, !k.placed);
        // Free, silent, and the caster may still act.
        EXPECT_EQ(s.mp, 80);
        EXPECT_FALSE(s.turno_fatto);
        if (k.placed) {
            EXPECT_TRUE(f.sounds().empty());
        }
    }
}

}  // namespace
}  // namespace zv::test
