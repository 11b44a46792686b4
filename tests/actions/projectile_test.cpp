#include "actions/projectile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actions/actions_fixture.h"
#include "screens/program.h"

namespace zv {
namespace {

class Projectile : public test::ActionsTest {
  protected:
    Projectile() {
        place(1, 5, 3);  // the caster, current
        place(5, 5, 6);  // its enemy, three rows below
        for (int i : {1, 5}) {
            b.maghi[i].hp = 60;
            b.maghi[i].HPMAX = 60;
            b.maghi[i].mp = 40;
        }
        b.danno = 14;
        b.GFX = 1;
        w().attacco_magico = true;
    }

    void place(int slot, double x, double y) {
        mago& m = b.maghi[slot];
        b.occupante(m.POSX, m.POSY) = 0;
        m.POSX = x;
        m.POSY = y;
        b.occupante(x, y) = slot;
    }

    // What a press on an enemy leaves for the flight.
    void launch(int slot) {
        const mago& c = w();
        b.proiettili.attivo = true;
        b.proiettili.x = c.POSX;
        b.proiettili.y = c.POSY;
        b.target = slot;
        b.distx = b.maghi[slot].POSX - b.proiettili.x;
        b.disty = b.maghi[slot].POSY - b.proiettili.y;
        if (b.disty > 0) b.direzione = std::atan(b.distx / b.disty);
        if (b.disty < 0) b.direzione = std::atan(b.distx / b.disty) + 3.14159;
    }

    // The tick on which the projectile strikes, or 0 when it is still flying.
    int fly(int max_ticks = 100) {
        for (int tick = 1; tick <= max_ticks; ++tick) {
            t_magie_ranged_Timer(b);
            if (!b.proiettili.attivo) return tick;
        }
        return 0;
    }

    mago& caster() { return b.maghi[1]; }
    mago& enemy() { return b.maghi[5]; }
};

TEST_F(Projectile, StraightDownItStrikesOnTheSeventhTick) {
    launch(5);
    EXPECT_EQ(b.direzione, 0);
    caster().MV = 3;
    for (int tick = 1; tick <= 6; ++tick) {
        t_magie_ranged_Timer(b);
        EXPECT_NEAR(b.proiettili.y, 3 + 0.3 * tick, 1e-9);
        EXPECT_EQ(b.proiettili.x, 5);
        EXPECT_EQ(caster().ANIMA, 2);
    }
    EXPECT_TRUE(b.proiettili.attivo);
    EXPECT_EQ(enemy().hp, 60);
    t_magie_ranged_Timer(b);
    EXPECT_FALSE(b.proiettili.attivo);
    EXPECT_NEAR(b.distanza2, 0.9, 1e-9);
    EXPECT_EQ(enemy().hp, 49);  // 14 less a magic defence of 3
    EXPECT_TRUE(enemy().colpito);
    EXPECT_TRUE(enemy().Colpito_magia);
    EXPECT_EQ(caster().mp, 35);
    EXPECT_TRUE(caster().turno_fatto);
    EXPECT_FALSE(caster().attacco_magico);
    EXPECT_EQ(caster().MV, 0);
    EXPECT_EQ(b.GFX, 0);
    EXPECT_EQ(b.danno, 11);
    EXPECT_TRUE(b.blittarosso);
    EXPECT_TRUE(b.timers.enabled(TimerId::timer_colpito_magia_stop));
    // Once it has struck the timer finds nothing to move.
    const double y = b.proiettili.y;
    caster().ANIMA = 1;
    t_magie_ranged_Timer(b);
    EXPECT_EQ(b.proiettili.y, y);
    EXPECT_EQ(caster().ANIMA, 1);
}

TEST_F(Projectile, DamageByKindDefenceAndShield) {
    struct Case {
        int kind;
        double danno;
        bool shield;
        bool stance;
        int hp;
        int mp;
        double shown;
    };
    // Defences 3 magic and 3 physical, 5 more physical in the stance.
    for (auto c : {
             Case{1, 14, false, false, 49, 35, 11},
             {1, 14, true, false, 60, 35, 0},  // the shield takes it all, the caster still pays
             {2, 22, false, false, 41, 30, 19},
             {2, 22, true, false, 60, 30, 0},
             {3, 15, false, true, 53, 30, 7},  // the stone ignores the shield
             {3, 15, true, true, 53, 30, 7},
             {3, 15, true, false, 48, 30, 12},
             {1, 2, false, false, 61, 35, -1},  // a defence above the damage heals past the maximum
         }) {
        enemy().hp = 60;
        enemy().scudomagico = c.shield;
        enemy().difesa_fisica_temp = c.stance ? 5 : 0;
        caster().mp = 40;
        caster().turno_fatto = false;
        b.danno = c.danno;
        b.GFX = c.kind;
        launch(5);
        EXPECT_EQ(fly(), 7) << c.kind << " " << c.danno;
        EXPECT_EQ(enemy().hp, c.hp) << c.kind << " " << c.danno;
        EXPECT_EQ(caster().mp, c.mp) << c.kind << " " << c.danno;
        EXPECT_EQ(b.danno, c.shown) << c.kind << " " << c.danno;
    }
}

TEST_F(Projectile, ATargetInTheSameRowIsReachedWithTheOldDirection) {
    place(5, 8, 3);
    launch(5);
    EXPECT_EQ(b.direzione, 0);
    int tick = 0;
    while (b.proiettili.attivo && tick < 20) {
        t_magie_ranged_Timer(b);
        ++tick;
        // The row swings between the target's and a tenth above it.
        EXPECT_GE(b.proiettili.y, 2.9 - 1e-9) << tick;
        EXPECT_LE(b.proiettili.y, 3 + 1e-9) << tick;
    }
    // A fifth of a column a tick: within one column after about ten.
    EXPECT_GE(tick, 10);
    EXPECT_LE(tick, 11);
    EXPECT_NEAR(b.proiettili.x, 5 + 0.2 * tick, 1e-9);
    EXPECT_EQ(enemy().hp, 49);
}

TEST_F(Projectile, ItHomesFromAnyDirection) {
    struct Case {
        double x, y, direzione;
    };
    for (auto c : {Case{5, 1, 0}, {9, 7, 3.14159}, {1, 7, 1.2}, {9, 1, -2}, {14, 18, 0.7}}) {
        place(5, c.x, c.y);
        enemy().hp = 60;
        launch(5);
        b.direzione = c.direzione;  // as a re-aim may leave it
        b.GFX = 1;
        b.danno = 14;
        EXPECT_NE(fly(), 0) << c.x << "," << c.y;
        EXPECT_EQ(enemy().hp, 49) << c.x << "," << c.y;
    }
}

TEST_F(Projectile, AKillingHitTakesTheTargetOffTheBoardAtOnce) {
    enemy().hp = 5;
    enemy().SELEZIONATO = true;
    launch(5);
    fly();
    EXPECT_FALSE(enemy().vivo);
    EXPECT_EQ(enemy().ANIMA, 7);
    EXPECT_EQ(b.occupante(5, 6), 0);
    EXPECT_FALSE(enemy().SELEZIONATO);
    EXPECT_EQ(enemy().hp, -6);
    EXPECT_TRUE(b.blittarosso);
}

TEST_F(Projectile, TheWizardCurrentAtEachTickTakesThePoseAndPays) {
    launch(5);
    t_magie_ranged_Timer(b);
    EXPECT_EQ(caster().ANIMA, 2);
    caster().ANIMA = 1;
    b.indice = 2;
    b.maghi[2].mp = 40;
    fly();
    EXPECT_EQ(b.maghi[2].ANIMA, 2);
    EXPECT_EQ(b.maghi[2].mp, 35);
    EXPECT_TRUE(b.maghi[2].turno_fatto);
    EXPECT_EQ(caster().ANIMA, 1);
    EXPECT_EQ(caster().mp, 40);
    EXPECT_FALSE(caster().turno_fatto);
    EXPECT_TRUE(caster().attacco_magico);
}

TEST_F(Projectile, AimedAtAnEmptyCellItStrikesTheBlankSlotInTheCorner) {
    launch(0);
    EXPECT_NE(fly(), 0);
    EXPECT_LT(b.proiettili.x, 1);
    EXPECT_LT(b.proiettili.y, 1);
    EXPECT_EQ(b.maghi[0].hp, -14);  // the blank record has no defence
    EXPECT_EQ(caster().mp, 35);
    EXPECT_EQ(enemy().hp, 60);
}

TEST_F(Projectile, WithNoKindPreparedItHomesButNeverStrikes) {
    b.GFX = 0;
    launch(5);
    EXPECT_EQ(fly(200), 0);
    EXPECT_LT(b.distanza2, 1);
    EXPECT_EQ(enemy().hp, 60);
    EXPECT_FALSE(caster().turno_fatto);
}

// Through the program's clock: the flight timer and the 200 ms flash.
class ProjectileTimers : public ::testing::Test {
  protected:
    ProjectileTimers() {
        program.start(7);
        b.danno = 14;
        b.GFX = 1;
    }
    void launch_at(int slot, int from) {
        b.indice = from;
        b.target = slot;
        // From one row above the target, straight down at it.
        b.proiettili.attivo = true;
        b.proiettili.x = b.maghi[slot].POSX;
        b.proiettili.y = b.maghi[slot].POSY - 1;
        b.direzione = 0;
    }
    test::RecordingPlatform platform;
    Program program{platform};
    Battle& b = program.battle;
};

TEST_F(ProjectileTimers, TheFlashLastsOnePeriodAndEndsOnEveryWizardStruck) {
    launch_at(5, 1);
    program.advance_to(50);
    EXPECT_FALSE(b.proiettili.attivo);
    EXPECT_TRUE(b.maghi[5].Colpito_magia);
    // A second projectile strikes another wizard inside the same period.
    b.GFX = 1;
    launch_at(6, 2);
    program.advance_to(100);
    EXPECT_TRUE(b.maghi[6].Colpito_magia);
    program.advance_to(249);
    EXPECT_TRUE(b.maghi[5].Colpito_magia);
    program.advance_to(250);
    EXPECT_FALSE(b.maghi[5].Colpito_magia);
    EXPECT_FALSE(b.maghi[6].Colpito_magia);
    EXPECT_FALSE(b.timers.enabled(TimerId::timer_colpito_magia_stop));
}

}  // namespace
}  // namespace zv
