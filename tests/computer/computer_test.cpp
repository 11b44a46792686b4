#include "computer/computer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/quiet_platform.h"
#include "session/computer_turn.h"
#include "support/board_invariants.h"
#include "support/match.h"
#include "support/random_player.h"

namespace zv::computer {
namespace {

// The short form of the long check: the computer against itself over 20
// seeds of 20 turns, the board's invariants checked after every command, and
// no command given again in a state it has already left unchanged.
TEST(ComputerAgainstItself, TwentySeedsKeepTheBoardSoundAndNeverRepeatANoOp) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        QuietPlatform platform;
        Program program(platform);
        Dispatcher dispatcher(program);
        program.start(seed);
        uint64_t before = 0;
        std::string wasted;  // the last command that changed nothing, with its state
        dispatcher.before_each([&](const Command&) { before = fingerprint(program.battle); });
        const test::Terrain terrain(program.battle);
        dispatcher.after_each([&](const Command& c) {
            ASSERT_THAT(test::broken_invariants(program.battle, terrain), ::testing::IsEmpty())
                << "seed " << seed << " after " << command_line(c);
            const std::string key = std::to_string(before) + command_line(c);
            ASSERT_NE(key, wasted) << "seed " << seed << " repeated " << command_line(c);
            wasted = fingerprint(program.battle) == before ? key : "";
        });
        for (int turn = 0; turn < 20; ++turn) {
            Computer player(turn % 2 + 1);
            ComputerTurn driver(dispatcher, player);
            driver.begin(dispatcher.now());
            int commands = 0;
            while (driver.playing()) commands += driver.step(driver.due()) ? 1 : 0;
            ASSERT_LE(commands, kMaxCommandsPerTurn + 1);
            ASSERT_EQ(program.battle.turno, turn + 1) << "seed " << seed;
        }
        // They fought: hit points were lost on both sides.
        EXPECT_LT(hp_standing(program.battle, 1), 400) << "seed " << seed;
        EXPECT_LT(hp_standing(program.battle, 2), 400) << "seed " << seed;
    }
}

TEST(ComputerAgainstRandom, WinsOnHitPointsStanding) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Computer computer(2);
        RandomPlayer random(1, seed);
        const MatchResult r = play_match({seed, 20, kPaceMs, true}, random, computer);
        EXPECT_EQ(r.broken, "");
        EXPECT_GT(r.hp_standing[2], r.hp_standing[1]) << "seed " << seed;
    }
}

// A battle of seed 5 with wizards moved where a case needs them.
class Placed : public ::testing::Test {
  protected:
    Placed() { program.start(5); }

    void put(int slot, int x, int y) {
        Battle& b = program.battle;
        mago& m = b.maghi[static_cast<size_t>(slot)];
        b.occupante(m.POSX, m.POSY) = 0;
        m.POSX = x;
        m.POSY = y;
        b.occupante(x, y) = slot;
    }
    void clear_traps() {
        for (int x = 0; x < kGridSize; ++x)
            for (int y = 0; y < kGridSize; ++y) program.battle.trappole(x, y) = 0;
    }

    QuietPlatform platform;
    Program program{platform};
};

TEST_F(Placed, PushesAnEnemyOntoATrap) {
    clear_traps();
    for (int slot = 1; slot <= 8; ++slot) put(slot, slot, slot < 5 ? 3 : 17);
    put(1, 7, 9);
    put(5, 7, 10);
    program.battle.trappole(7, 11) = 3;
    program.battle.maghi[1].mp = 0;  // no magic: the blow or the push
    const auto g = choose_goal(program.battle, 1, 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->act, Act::push);
    EXPECT_EQ(g->target, (CellPos{7, 10}));
}

TEST_F(Placed, FocusesTheWeakerOfTwoEnemiesItCanHurtAlike) {
    clear_traps();
    // Away from the board's sides, where a push would weigh more than a blow.
    for (int slot = 1; slot <= 8; ++slot) put(slot, slot + 3, slot < 5 ? 3 : 17);
    put(1, 8, 8);
    put(6, 4, 11);
    put(7, 12, 11);
    program.battle.maghi[7].hp = 40;
    const auto g = choose_goal(program.battle, 1, 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->target, (CellPos{12, 11}));
    EXPECT_NE(g->act, Act::push);
}

TEST_F(Placed, PassesTheTurnAtOnceWhenNoWizardCanAct) {
    for (int slot = 1; slot <= 4; ++slot)
        program.battle.maghi[static_cast<size_t>(slot)].turno_fatto = true;
    Computer computer(1);
    const auto c = computer.next(program.battle);
    ASSERT_TRUE(c);
    EXPECT_TRUE(passes_turn(*c));
    EXPECT_TRUE(computer.passed());
    EXPECT_FALSE(computer.next(program.battle));
}

TEST_F(Placed, WaitsWhileAProjectileFlies) {
    program.battle.proiettili.attivo = true;
    Computer computer(1);
    for (int i = 0; i < kMaxWaits; ++i) ASSERT_FALSE(computer.next(program.battle));
    // A projectile that never lands does not hold the turn for ever.
    const auto c = computer.next(program.battle);
    ASSERT_TRUE(c);
    EXPECT_TRUE(passes_turn(*c));
}

}  // namespace
}  // namespace zv::computer
