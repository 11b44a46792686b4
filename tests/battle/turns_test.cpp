/*
 * Exercises the turn rules on a Battle built by level_setup with 21 over a recording platform:
 * controlla_hp for deaths, deseleziona_omini for selections, Command1_Click for passing and
 * regola_scatto for dashes. Each test reads back fields of maghi, cells through occupante, the
 * counters turno and gturno, and the recorded sounds.
 */
#include "battle/turns.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/level_setup.h"
#include "support/recording_platform.h"

namespace zv {
namespace {

class Turns : public ::testing::Test {
  protected:
    Turns() { level_setup(b, 21); }
    test::RecordingPlatform platform;
    Battle b{platform};
};

TEST_F(Turns, DeathAtZeroOrBelow) {
    struct Case {
        int hp;
        bool dies;
    };
    // Hit points of 1 keep the wizard; 0 and -40 both kill it, which sets vivo false, sets ANIMA
    // to 7 instead of 1, empties its cell and clears slot 5's SELEZIONATO.
    for (auto c : {Case{1, false}, {0, true}, {-40, true}}) {
        // A fresh battle per case, so one case's death cannot carry into the next.
        Battle g(platform);
        level_setup(g, 21);
        mago& w = g.maghi[3];
        const double x = w.POSX, y = w.POSY;
        g.maghi[5].SELEZIONATO = g.maghi[5].MOD_PASSI = true;
        w.hp = c.hp;
        controlla_hp(g);
        EXPECT_EQ(w.vivo, !c.dies) << c.hp;
        EXPECT_EQ(w.ANIMA, c.dies ? 7 : 1) << c.hp;
        EXPECT_EQ(g.occupante(x, y), c.dies ? 0 : 3) << c.hp;
        EXPECT_EQ(g.maghi[5].SELEZIONATO, !c.dies) << c.hp;
        // The record keeps its place and name.
        EXPECT_EQ(w.POSX, x);
        EXPECT_EQ(w.nome, "Ossik");
    }
}

TEST_F(Turns, TheDeadAreNotProcessedAgain) {
    mago& w = b.maghi[2];
    w.hp = 0;
    controlla_hp(b);
    // Another wizard steps onto the freed cell; the dead one's hit points change.
    b.occupante(w.POSX, w.POSY) = 6;
    w.hp = -10;
    w.ANIMA = 3;
    b.maghi[6].SELEZIONATO = true;
    // The second call must skip slot 2: the cell now held by 6, its ANIMA of 3 and slot 6's
    // selection all survive.
    controlla_hp(b);
    EXPECT_EQ(b.occupante(w.POSX, w.POSY), 6);
    EXPECT_EQ(w.ANIMA, 3);
    EXPECT_TRUE(b.maghi[6].SELEZIONATO);
}

TEST_F(Turns, ClearingTheSelectionReachesSlot10AndKeepsTheCurrentWizard) {
    b.indice = 4;
    // Slot 0 is set too yet stays selected, so clearing covers slots 1 to kRosterSize-1 only.
    for (int i = 0; i < kRosterSize; ++i) b.maghi[i].SELEZIONATO = b.maghi[i].MOD_PASSI = true;
    deseleziona_omini(b);
    for (int i = 1; i < kRosterSize; ++i) {
        EXPECT_FALSE(b.maghi[i].SELEZIONATO) << i;
        EXPECT_FALSE(b.maghi[i].MOD_PASSI) << i;
    }
    EXPECT_TRUE(b.maghi[0].SELEZIONATO);
    EXPECT_EQ(b.indice, 4);
}

TEST_F(Turns, PassingRefreshesLivingAndDeadAndStampsTheCurrentWizard) {
    for (int i = 1; i <= 10; ++i) {
        b.maghi[i].turno_fatto = true;
        b.maghi[i].MV = 0.25;
    }
    b.maghi[9].MVMAX = 2;
    b.maghi[7].hp = 0;
    controlla_hp(b);
    b.maghi[1].parata = true;
    b.maghi[1].SELEZIONATO = true;
    // Slots 1 to 8, the dead 7 included, get turno_fatto cleared and MV set to 4, while 9 and 10
    // keep 0.25 despite slot 9's MVMAX of 2; the pass stamps turno, plays one sound and leaves
    // parata and the selection alone.
    Command1_Click(b);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(b.maghi[i].turno_fatto) << i;
        EXPECT_EQ(b.maghi[i].MV, 4) << i;
    }
    for (int i : {9, 10}) {
        EXPECT_TRUE(b.maghi[i].turno_fatto) << i;
        EXPECT_EQ(b.maghi[i].MV, 0.25) << i;
    }
    EXPECT_FALSE(b.maghi[7].vivo);  // refreshed, not revived
    EXPECT_EQ(b.maghi[1].turno, 0);
    EXPECT_EQ(b.turno, 1);
    EXPECT_EQ(b.gturno, 1);
    EXPECT_TRUE(b.maghi[1].parata);
    EXPECT_TRUE(b.maghi[1].SELEZIONATO);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"\\Audio\\seleziona.wav"});
}

TEST_F(Turns, TurnCountNamesTheTeamUntilItPassesTheRoster) {
    // Indexed by pass: passes 1 to 4 give team 1, 5 to 8 team 2, 9 and 10 give 0; once gturno is
    // set to 7 later passes keep it.
    const int want_team[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0};
    for (int pass = 1; pass <= 10; ++pass) {
        b.indice = pass % 8 + 1;
        Command1_Click(b);
        EXPECT_EQ(b.turno, pass);
        EXPECT_EQ(b.gturno, want_team[pass]) << pass;
    }
    b.gturno = 7;
    for (int pass = 11; pass <= 13; ++pass) {
        b.maghi[4].turno_fatto = true;
        Command1_Click(b);
        EXPECT_EQ(b.turno, pass);
        EXPECT_EQ(b.gturno, 7) << pass;
        EXPECT_FALSE(b.maghi[4].turno_fatto);
    }
    EXPECT_EQ(b.maghi[b.indice].turno, 12);
    EXPECT_EQ(platform.sounds.size(), 13u);
}

TEST_F(Turns, DashRuleNeedsExactlyNoMovementLeft) {
    struct Case {
        bool dashed;
        double mv;
        bool done;
    };
    for (auto c : {Case{true, 0, true},
                   {true, 1e-15, false},
                   {true, 4 - 1.4142135623730951 - 1.4142135623730951 - 1.1715728752538097, false},
                   {false, 0, false}}) {
        mago& w = b.current();
        w.scatto = c.dashed;
        w.MV = c.mv;
        w.turno_fatto = false;
        regola_scatto(b);
        EXPECT_EQ(w.turno_fatto, c.done) << c.mv;
    }
    // Only the current wizard is looked at.
    b.maghi[2].scatto = true;
    b.maghi[2].MV = 0;
    regola_scatto(b);
    EXPECT_FALSE(b.maghi[2].turno_fatto);
}

}  // namespace
}  // namespace zv
