#include "computer/computer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/quiet_platform.h"
#include "session/session.h"
#include "support/board_invariants.h"
#include "support/match.h"
#include "support/random_player.h"

namespace zv::computer {
namespace {

// A battle in a session, whose turns a player plays as the game's computer
// plays its own: through the session, at the computer's pace. `before` sees
// each command once the clock stands at its time, `after` once it has run.
class Turns {
  public:
    using See = std::function<void(const Command&)>;

    Turns() {
        session.watch([this](const Command& c, Source) {
            if (before_) before_(c);
            ran_ = c;
        });
    }

    void play(Player& player, See before, const See& after) {
        before_ = std::move(before);
        session.begin_turn(player);
        while (session.computer_playing()) {
            ran_.reset();
            session.run_until(*session.next_due());
            if (ran_) after(*ran_);
        }
        before_ = nullptr;
    }

    QuietPlatform platform;
    Session session{platform};
    Program& program = session.program();

  private:
    See before_;
    std::optional<Command> ran_;
};

// A battle played turn by turn, watched command by command for the board's
// invariants and for the computer's named faults: a press that carries out an
// armed blow on a cell where no enemy stands (its target was thrown off a
// trap), a command given again in a state it left unchanged, and a wizard that
// walks away and straight back in its next turn without dealing a blow.
class Watched : public Turns {
  public:
    explicit Watched(uint64_t seed) {
        program.frames.set_painting(Painting::OnRequest);
        session.start(seed);
        terrain.emplace(program.battle);
    }

    void play(Player& player) {
        watching = dynamic_cast<Computer*>(&player) != nullptr;
        for (int i = 1; i <= kWizards && watching; ++i)
            if (program.battle.maghi[static_cast<size_t>(i)].GIOCATORE == player.team())
                history[static_cast<size_t>(i)].push_back({cell_of(program.battle, i), false});
        Turns::play(
            player, [this](const Command& c) { before(c); },
            [this](const Command& c) {
                ++commands;
                after(c);
            });
    }

    // Wizards that stood on a cell, left it in one turn and came back to it in
    // the next without a blow.
    int shuttles() const {
        int n = 0;
        for (const auto& turns : history)
            for (size_t k = 2; k < turns.size(); ++k)
                if (turns[k - 2].at && turns[k - 2].at != turns[k - 1].at &&
                    turns[k].at == turns[k - 2].at && !turns[k - 1].blow)
                    ++n;
        return n;
    }

    std::optional<test::Terrain> terrain;  // as the level setup left it
    std::string fault;                     // the first fault seen
    int stray_aims = 0;
    int commands = 0;

  private:
    struct Turn {
        std::optional<CellPos> at;  // where the wizard stood when its team's turn began
        bool blow;                  // it dealt one in that turn
    };

    void before(const Command& c) {
        const Battle& b = program.battle;
        state_before = fingerprint(b);
        if (!watching || c.kind != CommandKind::press) return;
        const int slot = Battle::roster_slot(b.indice);
        const mago& s = b.maghi[static_cast<size_t>(slot)];
        if (!s.SELEZIONATO || !(s.attacco_fisico || s.mod_spinta || s.attacco_magico)) return;
        const CellPos cell{static_cast<int>(std::floor(c.x / 32 + 1)),
                           static_cast<int>(std::floor(c.y / 32 + 1))};
        if (cell_of(b, slot) == cell) return;  // a press on itself disarms the blow
        const int k = static_cast<int>(b.occupante(cell.x, cell.y));
        const bool enemy =
            k >= 1 && k <= kWizards && b.maghi[static_cast<size_t>(k)].GIOCATORE != s.GIOCATORE;
        if (!enemy) ++stray_aims;
        if (enemy && !history[static_cast<size_t>(slot)].empty())
            history[static_cast<size_t>(slot)].back().blow = true;
    }

    void after(const Command& c) {
        if (!watching || !fault.empty()) return;
        if (auto broken = test::broken_invariants(program.battle, *terrain); !broken.empty())
            fault = broken.front() + " after " + command_line(c);
        const std::string key = std::to_string(state_before) + command_line(c);
        if (key == wasted) fault = "repeated " + command_line(c);
        wasted = fingerprint(program.battle) == state_before ? key : "";
    }

    std::array<std::vector<Turn>, kWizards + 1> history;
    bool watching = false;  // the computer gives the commands
    uint64_t state_before = 0;
    std::string wasted;  // the last command that changed nothing, with its state
};

class EachLevel : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Computer, EachLevel, ::testing::Values(1, 2, 3));

// The short form of the long check: each level against itself and against a
// player who clicks at random, as a newcomer might, over 12 seeds of 20 turns.
TEST_P(EachLevel, KeepsTheBoardSoundAimsOnlyAtEnemiesAndNeverDithers) {
    for (uint64_t seed = 1; seed <= 12; ++seed)
        for (const bool against_itself : {true, false}) {
            Watched w(seed);
            Computer one(1, GetParam()), two(2, GetParam());
            RandomPlayer random(1, seed);
            for (int turn = 0; turn < 20; ++turn) {
                w.play(turn % 2 == 1    ? static_cast<Player&>(two)
                       : against_itself ? static_cast<Player&>(one)
                                        : static_cast<Player&>(random));
                ASSERT_EQ(w.program.battle.turno, turn + 1) << "seed " << seed;
            }
            const std::string where = "seed " + std::to_string(seed) +
                                      (against_itself ? " against itself" : " against random");
            EXPECT_EQ(w.fault, "") << where;
            EXPECT_EQ(w.stray_aims, 0) << where;
            EXPECT_EQ(w.shuttles(), 0) << where;
            EXPECT_LE(w.commands, 20 * (kMaxCommandsPerTurn + 1)) << where;
            // It fought: the other side lost hit points.
            EXPECT_LT(hp_standing(w.program.battle, 1), 400) << where;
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
class Placed : public ::testing::Test, public Turns {
  protected:
    Placed() { session.start(5); }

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

// A wounded fire wizard of team 1 at (8, 8) with the enemies around it: a fire
// wizard whose arrows could kill it, and others in reach of its magic.
class Cornered : public Placed {
  protected:
    Cornered() { arrange(); }

    void arrange() {
        clear_traps();
        for (int slot = 1; slot <= 8; ++slot) put(slot, slot + 3, slot < 5 ? 3 : 17);
        put(1, 8, 8);
        put(5, 8, 11);
        put(6, 11, 10);
        mago& w = wizard(1);
        w.classe = 1;
        w.hp = 12;
        w.mp = 40;
        for (int slot = 5; slot <= 8; ++slot) wizard(slot).mp = 100;
        wizard(8).classe = 1;
    }
    mago& wizard(int slot) { return program.battle.maghi[static_cast<size_t>(slot)]; }

    struct Turn {
        bool acted = false;     // wizard 1 had acted when the computer passed
        bool summoned = false;  // a figure was summoned on the way
    };
    Turn play_turn(int level) {
        const auto figures = [&] {
            int n = 0;
            for (int x = 0; x < kGridSize; ++x)
                for (int y = 0; y < kGridSize; ++y) n += program.battle.occupante(x, y) == 9;
            return n;
        };
        const int before = figures();
        Turn t;
        Computer computer(1, level);
        play(
            computer,
            [&](const Command& c) {
                if (!passes_turn(c)) return;
                t.acted = wizard(1).turno_fatto || !wizard(1).vivo;
                t.summoned = figures() > before;
            },
            [](const Command&) {});
        return t;
    }
};

TEST_F(Cornered, FinishesOffANearlyDeadEnemyRatherThanRaiseItsShield) {
    wizard(5).hp = 1;
    const auto g = choose_goal(program.battle, 1, 1);
    ASSERT_TRUE(g);
    EXPECT_TRUE(is_blow(g->act));
    EXPECT_EQ(g->target, (CellPos{8, 11}));
    // The top level plans the same kill.
    play_turn(3);
    EXPECT_FALSE(wizard(5).vivo);
}

TEST_F(Cornered, DoesNotIdleShieldedWhileStonesWearItDown) {
    wizard(1).scudomagico = true;
    wizard(1).hp = 30;
    // They throw stones, which a shield lets through.
    for (int slot : {5, 6, 8}) wizard(slot).classe = 3;
    const auto g = choose_goal(program.battle, 1, 1);
    ASSERT_TRUE(g);
    EXPECT_NE(g->act, Act::none);
}

// An earth wizard that summons its figure still acts in the same turn: the
// summoning drops its shield and does not end its action. With its shield up
// and a fire wizard's arrows to fear it may rather keep the shield, and then
// summons nothing; wounded and bare, it summons and acts.
TEST_F(Cornered, AnEarthWizardThatSummonsStillActs) {
    for (const bool shielded : {true, false})
        for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
            program.start(5);
            arrange();
            for (int slot = 2; slot <= 4; ++slot) wizard(slot).turno_fatto = true;
            mago& w = wizard(1);
            w.classe = 3;
            w.hp = 50;
            w.mp = 60;
            w.scudomagico = shielded;
            const Turn t = play_turn(level);
            const std::string where = "level " + std::to_string(level);
            EXPECT_TRUE(t.acted || (!t.summoned && w.scudomagico)) << where;
            if (!shielded) {
                EXPECT_TRUE(t.summoned && t.acted) << where;
            }
        }
}

}  // namespace
}  // namespace zv::computer
