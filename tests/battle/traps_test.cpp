/*
 * Tests the trap code on a hand-built grid. controlla_trappole strikes each record standing on a
 * trap in the checked columns. It sets damage, sound, hit flags and the damage timers, and
 * ferito_trappola blocks a second strike. timer_colpito_trappola_Timer then moves one struck,
 * living record per call onto a free neighbour without a trap. It clears the target's colpito and
 * disables its own timer when no record is left to move. Further tests cover the trap animation
 * cycle and controlla_bonus, which draws random numbers but leaves records unchanged.
 */
#include "battle/traps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/turns.h"
#include "support/recording_platform.h"

namespace zv {
namespace {

class Traps : public ::testing::Test {
  protected:
    Traps() {
        b.nmaghi = 8;
        // A fixed seed makes damage rolls and throw-off choices repeat from run to run.
        b.rng.seed(4);
    }
    mago& place(int i, int x, int y) {
        mago& w = b.maghi[i];
        w.hp = 100;
        w.HPMAX = 100;
        // Slot 9 is placed as not alive. The tests call it the creature, and it is still struck
        // but never moved.
        w.vivo = i != 9;
        w.POSX = x;
        w.POSY = y;
        // Only this grid write makes the record findable by cell. The record's own position does
        // not update the grid.
        b.occupante(x, y) = i;
        return w;
    }
    test::RecordingPlatform platform;
    Battle b{platform};
};

TEST_F(Traps, EachKindStrikesWithItsDamageAndSound) {
    struct Case {
        int kind, low, high;
        std::string sound;
    };
    for (const auto& c : {Case{1, 11, 20, "\\Audio\\caduta.Wav"},
                          {2, 21, 50, "\\Audio\\caduta.Wav"},
                          {3, 51, 100, "\\Audio\\trappola.Wav"}}) {
        SCOPED_TRACE(c.kind);
        b.trappole(7, 8) = c.kind;
        mago& w = place(2, 7, 8);
        int low = 1000, high = -1000;
        for (int n = 0; n < 1000; ++n) {
            w.hp = 100;
            // The flag is cleared each pass because a record already struck is skipped. Without
            // this reset only the first of the 1000 strikes would land.
            w.ferito_trappola = false;
            platform.sounds.clear();
            controlla_trappole(b);
            // b.danno holds the last strike's damage, which is exactly the hp lost.
            ASSERT_EQ(100 - w.hp, b.danno);
            low = std::min(low, static_cast<int>(b.danno));
            high = std::max(high, static_cast<int>(b.danno));
            ASSERT_EQ(platform.sounds, std::vector<std::string>{c.sound});
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_TRUE(w.ferito_trappola);
        EXPECT_TRUE(w.colpito);
        EXPECT_TRUE(b.blittarosso);
        EXPECT_TRUE(b.timers.enabled(TimerId::timer_danno));
        EXPECT_TRUE(b.timers.enabled(TimerId::timer_danno_stop));
        EXPECT_TRUE(b.timers.enabled(TimerId::timer_colpito_trappola));
    }
}

TEST_F(Traps, AVictimIsStruckOnceUntilThrownOff) {
    b.trappole(3, 5) = 2;
    mago& w = place(1, 3, 5);
    controlla_trappole(b);
    const int hp = w.hp;
    controlla_trappole(b);
    controlla_trappole(b);
    EXPECT_EQ(w.hp, hp);
    EXPECT_EQ(platform.sounds.size(), 1u);
}

TEST_F(Traps, OnePassStrikesEveryVictimAliveOrNotAndTheCreature) {
    b.trappole(2, 3) = 1;
    b.trappole(15, 17) = 3;
    b.trappole(4, 9) = 2;
    b.trappole(16, 9) = 3;  // beyond the visible columns: never checked
    // A record that is not alive is still struck if it stands on a trap.
    place(5, 2, 3).vivo = false;
    place(2, 15, 17);
    place(9, 4, 9);
    place(3, 16, 9);
    controlla_trappole(b);
    EXPECT_LT(b.maghi[5].hp, 100);
    EXPECT_LT(b.maghi[2].hp, 100);
    EXPECT_LT(b.maghi[9].hp, 100);
    EXPECT_TRUE(b.maghi[9].ferito_trappola);
    EXPECT_EQ(b.maghi[3].hp, 100);
    EXPECT_EQ(platform.sounds.size(), 3u);
}

TEST_F(Traps, ThrowOffLandsOnTheFreeNeighbour) {
    b.trappole(5, 5) = 1;
    // Up, right and left are each blocked, by a trap or a record, so only the cell below can take
    // it: (5,5) → (5,6).
    b.trappole(5, 4) = 2;  // up: a trap
    place(4, 6, 5);        // right: taken
    b.trappole(4, 5) = 3;  // left: a trap; only down is free
    mago& w = place(1, 5, 5);
    b.target = 1;
    controlla_trappole(b);
    EXPECT_TRUE(w.colpito);
    timer_colpito_trappola_Timer(b);
    EXPECT_EQ(w.POSX, 5);
    EXPECT_EQ(w.POSY, 6);
    EXPECT_EQ(b.occupante(5, 6), 1);
    EXPECT_EQ(b.occupante(5, 5), 0);
    EXPECT_FALSE(w.ferito_trappola);
    EXPECT_FALSE(w.colpito);
    EXPECT_FALSE(b.timers.enabled(TimerId::timer_colpito_trappola));
}

TEST_F(Traps, ThrowOffTakesOneWizardAStrikeLowerSlotFirst) {
    b.trappole(3, 4) = 1;
    b.trappole(10, 12) = 1;
    mago& first = place(2, 3, 4);
    mago& second = place(6, 10, 12);
    controlla_trappole(b);
    timer_colpito_trappola_Timer(b);
    // One call moves only the lower slot, 2. Slot 6 stays struck and in place until the next call.
    EXPECT_FALSE(first.ferito_trappola);
    EXPECT_EQ(b.trappole(first.POSX, first.POSY), 0);
    EXPECT_EQ(b.occupante(3, 4), 0);
    EXPECT_TRUE(second.ferito_trappola);
    EXPECT_EQ(b.occupante(10, 12), 6);
    const int hp = second.hp;
    controlla_trappole(b);  // waiting on its trap, it is not struck again
    EXPECT_EQ(second.hp, hp);
    timer_colpito_trappola_Timer(b);
    EXPECT_FALSE(second.ferito_trappola);
    EXPECT_EQ(b.occupante(10, 12), 0);
}

TEST_F(Traps, BoxedInWizardStaysOnItsTrapAndTheNextIsThrown) {
    b.trappole(8, 8) = 1;
    b.trappole(8, 7) = 1;
    b.trappole(9, 8) = 2;
    place(3, 8, 9);
    // Every neighbour is blocked: up and right hold traps, down holds slot 3 and left holds slot
    // 9. Slot 1 stays put and the call moves slot 4 instead.
    place(9, 7, 8);  // the creature blocks too
    mago& boxed = place(1, 8, 8);
    b.trappole(12, 12) = 3;
    mago& other = place(4, 12, 12);
    controlla_trappole(b);
    timer_colpito_trappola_Timer(b);
    EXPECT_EQ(boxed.POSX, 8);
    EXPECT_EQ(boxed.POSY, 8);
    EXPECT_EQ(b.occupante(8, 8), 1);
    EXPECT_TRUE(boxed.ferito_trappola);
    EXPECT_FALSE(other.ferito_trappola);
    // With nobody else to throw, the boxed-in wizard ends the throw-off at once.
    b.timers.enable(TimerId::timer_colpito_trappola, true);
    // The copy lets the test check that this call draws no random numbers: both generators must
    // still give the same next value.
    Rng before = b.rng;
    timer_colpito_trappola_Timer(b);
    EXPECT_EQ(b.rng.next(), before.next());
    EXPECT_TRUE(boxed.ferito_trappola);
    EXPECT_FALSE(b.timers.enabled(TimerId::timer_colpito_trappola));
    // Once a neighbour frees up, the next throw-off moves it there.
    b.occupante(8, 9) = 0;
    // The timer is disabled at this point, but the handler is called directly and still moves the
    // record into the freed cell below.
    timer_colpito_trappola_Timer(b);
    EXPECT_EQ(boxed.POSY, 9);
    EXPECT_FALSE(boxed.ferito_trappola);
}

TEST_F(Traps, TheDeadAndTheCreatureAreNeverThrown) {
    b.trappole(6, 6) = 3;
    mago& dead = place(2, 6, 6);
    // A kind-3 trap does at least 51 damage, so 40 hp always drops to zero or below and
    // controlla_hp marks it dead.
    dead.hp = 40;
    b.trappole(14, 4) = 1;
    mago& creature = place(9, 14, 4);
    controlla_trappole(b);
    controlla_hp(b);
    ASSERT_FALSE(dead.vivo);
    ASSERT_TRUE(creature.ferito_trappola);
    // Someone steps onto the trap cell that the body no longer holds.
    place(7, 6, 6);
    for (int n = 0; n < 3; ++n) timer_colpito_trappola_Timer(b);
    EXPECT_EQ(dead.POSX, 6);
    EXPECT_EQ(dead.POSY, 6);
    EXPECT_TRUE(dead.ferito_trappola);
    EXPECT_EQ(b.occupante(6, 6), 7);
    EXPECT_EQ(creature.POSX, 14);
    EXPECT_EQ(b.occupante(14, 4), 9);
    int placed = 0;
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y) placed += b.occupante(x, y) != 0;
    // Only slot 7 and the creature occupy the grid. The dead record is neither moved nor placed
    // elsewhere.
    EXPECT_EQ(placed, 2);
}

TEST_F(Traps, ThrowOffClearsTheFlashOfTheProjectileTarget) {
    // No record is on a trap, so the handler only clears the target's flash and stops.
    place(3, 2, 2).colpito = true;
    b.target = 3;
    b.timers.enable(TimerId::timer_colpito_trappola, true);
    timer_colpito_trappola_Timer(b);
    EXPECT_FALSE(b.maghi[3].colpito);
    EXPECT_FALSE(b.timers.enabled(TimerId::timer_colpito_trappola));
}

TEST_F(Traps, AnimationCyclesOneToFour) {
    std::vector<int> phases;
    for (int n = 0; n < 9; ++n) {
        trappo_Timer(b);
        phases.push_back(b.animazione_trappole);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
}

TEST_F(Traps, BonusesHaveNoEffectButTheCheckDrawsItsRolls) {
    for (int k = 1; k <= 4; ++k) {
        b.bonus_cella(k, 5) = k;
        place(k, k, 5);
    }
    Rng expected = b.rng;
    // controlla_bonus must use exactly 15 × 18 = 270 draws, so the generators line up again
    // afterwards.
    for (int n = 0; n < 15 * 18; ++n) expected.next();
    controlla_bonus(b);
    EXPECT_EQ(b.rng.next(), expected.next());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(b.maghi[k].hp, 100);
        EXPECT_EQ(b.maghi[k].HPMAX, 100);
        EXPECT_EQ(b.bonus_cella(k, 5), k);
    }
}

}  // namespace
}  // namespace zv
