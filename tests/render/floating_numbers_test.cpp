#include "render/floating_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/floating_numbers.h"
#include "render/board_fixture.h"
#include "screens/program.h"

namespace zv {
namespace {

using test::Call;
using test::keyed;

class Overlay : public test::BoardTest {
  protected:
    Overlay() : w(place(1, 4, 6)) {}  // cell origin (96, 160): digits at 135
    std::vector<Call> draw() {
        platform.calls.clear();
        draw_floating_numbers(b, w);
        return platform.calls;
    }
    mago& w;
};

Call red(int digit, int x, int y) {
    return keyed(SheetId::numeri_rossi, {16 * digit, 0, 16, 20}, x, y);
}
Call blue(int digit, int x, int y) {
    return keyed(SheetId::numeriblu, {16 * digit, 0, 16, 20}, x, y);
}

TEST_F(Overlay, DamageDigits) {
    struct Case {
        double amount;
        std::vector<Call> want;
    };
    w.colpito = true;
    for (const auto& c : std::vector<Case>{
             {7, {red(7, 105, 135)}},
             {0, {red(0, 105, 135)}},
             {12, {red(2, 112, 135), red(1, 97, 135)}},
             {123, {red(3, 112, 135), red(1, 97, 135)}},  // first and last characters
             {-5, {}},                                    // a heal names no digit: nothing is drawn
             {-15, {}},
         }) {
        b.danno = c.amount;
        mostradanno(b);
        EXPECT_EQ(draw(), c.want) << c.amount;
    }
}

TEST_F(Overlay, ManaDigitsRiseAndFollowTheFloor) {
    w.magito = true;
    b.manausato = 20;
    mostramana(b);
    b.mannoy = -10;
    b.pavimento(4, 6) = 2;
    EXPECT_EQ(draw(), (std::vector<Call>{blue(0, 112, 121), blue(2, 97, 121)}));
}

TEST_F(Overlay, ShownOnlyOnFlaggedWizardsWhileShowing) {
    b.danno = 3;
    b.manausato = 4;
    mostradanno(b);
    mostramana(b);
    EXPECT_TRUE(draw().empty());
    w.colpito = true;
    w.magito = true;
    EXPECT_EQ(draw(), (std::vector<Call>{red(3, 105, 135), blue(4, 105, 135)}));
    b.blittarosso = false;
    b.blittablu = false;
    EXPECT_TRUE(draw().empty());
}

// The two number machines, driven by the battle screen's own timers.
class NumberTimers : public ::testing::Test {
  protected:
    NumberTimers() {
        program.start(11);
        // No frames or smoke here: only the timers under test run.
        for (TimerId id : {TimerId::Tastiera, TimerId::Timer1, TimerId::trappo})
            b.timers.enable(id, false);
    }
    test::RecordingPlatform platform;
    Program program{platform};
    Battle& b = program.battle;
};

TEST_F(NumberTimers, ANumberRisesForOneSecondAndASecondOneJoinsIt) {
    struct Machine {
        std::string name;
        void (*show)(Battle&);
        double Battle::*amount;
        bool Battle::*showing;
        double Battle::*offset;
        bool mago::*flag;
        TimerId rise, stop;
    };
    for (const auto& m : {
             Machine{"damage", mostradanno, &Battle::danno, &Battle::blittarosso, &Battle::dannoy,
                     &mago::colpito, TimerId::timer_danno, TimerId::timer_danno_stop},
             Machine{"mana", mostramana, &Battle::manausato, &Battle::blittablu, &Battle::mannoy,
                     &mago::magito, TimerId::timer_mana, TimerId::timer_mana_stop},
         }) {
        SCOPED_TRACE(m.name);
        const int64_t t0 = b.timers.now();
        b.maghi[2].*m.flag = true;
        b.*m.amount = 7;
        m.show(b);
        program.advance_to(t0 + 50);
        EXPECT_EQ(b.*m.offset, -1);
        program.advance_to(t0 + 500);
        EXPECT_EQ(b.*m.offset, -10);
        // Half a second later a second number starts where the first has got to.
        b.maghi[5].*m.flag = true;
        b.*m.amount = 12;
        m.show(b);
        EXPECT_EQ(b.*m.offset, -10);
        program.advance_to(t0 + 999);
        EXPECT_EQ(b.*m.offset, -19);
        EXPECT_TRUE(b.*m.showing);
        EXPECT_TRUE(b.maghi[2].*m.flag);
        // Both end when the first would have ended.
        program.advance_to(t0 + 1000);
        EXPECT_FALSE(b.*m.showing);
        EXPECT_EQ(b.*m.offset, 0);
        for (int i = 1; i <= 8; ++i) EXPECT_FALSE(b.maghi[i].*m.flag) << i;
        EXPECT_FALSE(b.timers.enabled(m.rise));
        EXPECT_FALSE(b.timers.enabled(m.stop));
        program.advance_to(t0 + 2000);
        EXPECT_EQ(b.*m.offset, 0);
    }
}

TEST_F(NumberTimers, StoppingLeavesTheFlagsOfSlotsPastTheBoard) {
    b.maghi[9].colpito = true;
    b.danno = 1;
    mostradanno(b);
    program.advance_to(1000);
    EXPECT_TRUE(b.maghi[9].colpito);
}

TEST_F(NumberTimers, BlinkPhasesTakeTurnsEvery200ms) {
    struct Step {
        int64_t t;
        double klj;
        bool tk, tk2;
    };
    for (auto s : {Step{0, 0, true, false},
                   {199, 0, true, false},
                   {200, 3, false, true},
                   {399, 3, false, true},
                   {400, 0, true, false},
                   {600, 3, false, true},
                   {1000, 3, false, true},
                   {1200, 0, true, false}}) {
        program.advance_to(s.t);
        EXPECT_EQ(b.klj, s.klj) << s.t;
        EXPECT_EQ(b.timers.enabled(TimerId::tk), s.tk) << s.t;
        EXPECT_EQ(b.timers.enabled(TimerId::tk2), s.tk2) << s.t;
    }
    // A phase set from outside is not forced back by the wrong timer.
    b.klj = 1;
    program.advance_to(1400);
    EXPECT_EQ(b.klj, 1);
}

}  // namespace
}  // namespace zv
