// How the top level foresees a blow on its sketch of the battle, and how the
// yardstick of whole battles tells who won.
#include <gtest/gtest.h>

#include "computer/outcome.h"
#include "computer/plan.h"
#include "platform/quiet_platform.h"
#include "screens/program.h"
#include "support/match.h"

namespace zv::computer {
namespace {

// Seed 5's board as the computer sees it, with wizard 1 of team 1 beside
// wizard 5 of team 2, away from the sides and the traps.
class Foreseen : public ::testing::Test {
  protected:
    Foreseen() {
        program.start(5);
        s = sketch_of(program.battle);
        for (int x = 0; x < kGridSize; ++x)
            for (int y = 0; y < kGridSize; ++y) s.trap(x, y) = 0;
        move(1, {7, 8});
        move(5, {7, 9});
    }
    void move(int slot, CellPos to) {
        Figure& f = s.w[static_cast<size_t>(slot)];
        s.on(f.at) = 0;
        f.at = to;
        s.on(to) = static_cast<uint8_t>(slot);
    }
    Goal strike() const { return {1, {7, 8}, std::nullopt, Act::strike, {7, 9}, 5, 0}; }

    QuietPlatform platform;
    Program program{platform};
    Sketch s;
};

// The strike rolls 5 to 9 after the target's defence of 3 (body 3, plus 5).
TEST_F(Foreseen, AStrikeKillsWhenMostRollsWouldAndElseLeavesItsChanceOfDeath) {
    struct Case {
        double hp;
        bool stands;
        double hp_after, doom;
    };
    for (const Case c : {Case{10, true, 3, 0}, Case{8, true, 2, 0.4}, Case{7, false, 0, 0}}) {
        Sketch after = s;
        after.w[5].hp = c.hp;
        play_out(after, strike());
        const Figure& t = after.w[5];
        const std::string where = "hp " + std::to_string(c.hp);
        EXPECT_EQ(t.standing, c.stands) << where;
        EXPECT_EQ(after.on({7, 9}), c.stands ? 5 : 0) << where;
        if (!c.stands) continue;
        EXPECT_DOUBLE_EQ(t.hp, c.hp_after) << where;
        EXPECT_DOUBLE_EQ(t.doom, c.doom) << where;
    }
}

TEST_F(Foreseen, AWizardThatMayHaveDiedIsWorthItsChanceToLive) {
    Sketch sure = s, doomed = s;
    sure.w[5].hp = doomed.w[5].hp = 40;
    doomed.w[5].doom = 0.4;
    const Weights w;
    const Figure& f = sure.w[5];
    const double worth =
        f.hp + w.standing + w.mana * f.mp - (f.at.x == 1 || f.at.x == 15 ? w.side : 0);
    EXPECT_NEAR(evaluate(doomed, 1, w) - evaluate(sure, 1, w), 0.4 * worth, 1e-9);
    Weights heedless = w;
    heedless.doom = 0;
    EXPECT_DOUBLE_EQ(evaluate(doomed, 1, heedless), evaluate(sure, 1, heedless));
}

TEST(Yardstick, AWizardPastTheEdgeIsOutWhateverItsHitPoints) {
    QuietPlatform platform;
    Program program(platform);
    program.start(5);
    Battle& b = program.battle;
    mago& m = b.maghi[5];
    b.occupante(m.POSX, m.POSY) = 0;
    m.POSX = 16;
    EXPECT_EQ(hp_standing(b, 2), 300);
    EXPECT_EQ(hp_standing(b, 1), 400);
}

TEST(Yardstick, TheWinnerTakesTheBattleElseTheHitPointsStanding) {
    struct Case {
        std::optional<int> winner;
        int hp1, hp2, victor;
    };
    for (const Case c : {Case{2, 90, 40, 2}, Case{0, 90, 40, 0}, Case{std::nullopt, 90, 40, 1},
                         Case{std::nullopt, 40, 90, 2}, Case{std::nullopt, 50, 50, 0}}) {
        MatchResult r;
        r.winner = c.winner;
        r.hp_standing[1] = c.hp1;
        r.hp_standing[2] = c.hp2;
        EXPECT_EQ(victor(r), c.victor) << c.hp1 << " to " << c.hp2;
    }
}

}  // namespace
}  // namespace zv::computer
