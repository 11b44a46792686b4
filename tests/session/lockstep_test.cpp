#include "session/lockstep.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dump/state_hash.h"
#include "platform/quiet_platform.h"
#include "session/recording.h"
#include "support/lockstep_match.h"

namespace zv {
namespace {

using Match = test::LockstepMatch;
using Side = test::LockstepSide;
using test::passes;

// The two recordings hold the same battle, and playing one again gives the
// state both sides had after the last command.
void expect_same_battle(Match& m) {
    m.settle();
    const auto& a = m.host->lockstep.history();
    const auto& b = m.guest->lockstep.history();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].hash, b[i].hash) << "command " << i + 1;
    EXPECT_EQ(m.host->recording.str(), m.guest->recording.str());
    std::istringstream in(m.host->recording.str());
    auto recording = std::get<Recording>(read_recording(in));
    QuietPlatform platform;
    SessionSetup setup;
    setup.replay = recording;
    Session replayed(platform, std::move(setup));
    replayed.start();
    while (!replayed.run_until(recording.end)) {
    }
    EXPECT_EQ(state_hash(replayed.program()), a.back().hash);
}

TEST(Lockstep, TwoComputersPlayTenTurnsOverASlowLinkAndAgreeThroughout) {
    Match m(150);
    m.play(10);
    EXPECT_GE(passes(m.host->lockstep), 10);
    EXPECT_FALSE(m.host->lockstep.mismatch());
    EXPECT_FALSE(m.guest->lockstep.mismatch());
    EXPECT_TRUE(m.refusals.empty()) << m.refusals.front();
    expect_same_battle(m);
    // Both teams' inputs are in it.
    int by_team[3] = {0, 0, 0};
    for (const auto& e : m.host->lockstep.history()) ++by_team[e.team];
    EXPECT_GT(by_team[1], 10);
    EXPECT_GT(by_team[2], 10);
}

// The guest's game is killed in the middle of its turn and started again: it
// asks for the match, catches up at full speed, and the match goes on; also
// when what it missed reaches it a message at a time, its clock and its
// computer running between them.
class LockstepRejoin : public testing::TestWithParam<int> {};

TEST_P(LockstepRejoin, AGuestStartedAgainCatchesUpAndTheMatchGoesOn) {
    Match m(150);
    m.play(3);
    // Two commands into the guest's turn.
    auto mid_turn = [&m] {
        const auto& h = m.guest->lockstep.history();
        return m.guest->lockstep.side_to_play() == 2 && h.size() >= 2 && h.back().team == 2 &&
               h[h.size() - 2].team == 2;
    };
    while (!mid_turn()) m.tick();
    // Its clock's news reach the host after its last command.
    for (int i = 0; i < 30; ++i) m.tick();
    const size_t before = m.host->lockstep.history().size();
    m.kill_guest();
    for (int i = 0; i < 30; ++i) m.tick();  // what it sent arrives
    // The host waits: its clock holds.
    const int64_t held = m.host->session.now();
    for (int i = 0; i < 300; ++i) m.tick();
    EXPECT_EQ(m.host->lockstep.side_to_play(), 2);
    EXPECT_EQ(m.host->session.now(), held);
    m.burst = GetParam();
    m.restart_guest();
    m.play(12);
    EXPECT_GE(passes(m.host->lockstep), 12);
    EXPECT_GT(m.host->lockstep.history().size(), before);
    EXPECT_FALSE(m.host->lockstep.mismatch());
    EXPECT_TRUE(m.refusals.empty()) << m.refusals.front();
    expect_same_battle(m);
}

INSTANTIATE_TEST_SUITE_P(Bursts, LockstepRejoin, testing::Values(1'000'000, 1));

// A peer that holds the secret but breaks the rules: each message is refused
// with a reason and changes nothing; a lawful one after them is run.
TEST(Lockstep, AMessageAgainstTheRulesIsRefusedAndChangesNothing) {
    test::Outbox sent;
    const int64_t now = 0;
    Side host(1, sent, now, false);
    host.lockstep.set_seed(31);
    host.begin(31);
    ASSERT_TRUE(host.session.submit(
        Command::click(*find_element_by_caption(Window::Livello, "Passa turno")), 500));
    ASSERT_EQ(host.lockstep.side_to_play(), 2);
    // A cell of each team's first living wizard, as a press there.
    auto press_on = [&](int team) {
        const Battle& b = host.session.program().battle;
        for (int c = 1; c <= kShownColumns; ++c)
            for (int r = 1; r <= kShownRows; ++r)
                if (b.occupante(c, r) != 0 && b.on_cell(c, r).GIOCATORE == team &&
                    b.on_cell(c, r).vivo)
                    return "press " + std::to_string((c - 1) * 32 + 16) + " " +
                           std::to_string((r - 1) * 32 + 16);
        return std::string();
    };
    const std::string sum = " 0000000000000000 ";
    const uint64_t hash = state_hash(host.session.program());
    for (const std::string& m : {
             "cmd 2 600 2" + sum + "press 481 10",     // off the board
             "cmd 2 600 1" + sum + "press 10 10",      // team 1 is not to play
             "cmd 2 499 2" + sum + "press 10 10",      // before the host's last command
             "cmd 2 3600501 2" + sum + "press 10 10",  // more than an hour on
             std::string("clock 3600501"),
             "cmd 2 600 2" + sum + press_on(1),  // selects the host's wizard
             "cmd 2 600 2" + sum + "close",      // closes the host's window
             "cmd 2 600 2" + sum + "hover 1 1 " + std::string(kMaxPeerMessage, '1'),
             std::string("seed 32"),  // another battle
             std::string("clock 1\nclock 2"),
         }) {
        EXPECT_TRUE(host.lockstep.receive(m).has_value()) << m;
        EXPECT_EQ(state_hash(host.session.program()), hash) << m;
        EXPECT_EQ(host.lockstep.history().size(), 1u) << m;
    }
    EXPECT_EQ(host.lockstep.receive("clock 700"), std::nullopt);
    EXPECT_TRUE(host.lockstep.receive("clock 650").has_value());
    EXPECT_EQ(host.lockstep.receive("cmd 2 700 2" + sum + press_on(2)), std::nullopt);
    EXPECT_EQ(host.lockstep.history().size(), 2u);
}

// One field changed on one side just before a command runs there: both
// sides stop at that very command.
TEST(Lockstep, AStateChangedOnOneSideIsCaughtAtThatCommandOnBoth) {
    for (const int corrupted_team : {1, 2}) {
        for (const size_t at : {size_t{3}, size_t{40}}) {
            Match m(50);
            Side& bad = corrupted_team == 1 ? *m.host : *m.guest;
            Program* program = &bad.session.program();
            auto* lockstep = &bad.lockstep;
            size_t seen = 0;
            bad.session.watch([&seen, at, program, lockstep](const Command& c, Source) {
                if (c.kind != CommandKind::match && lockstep->history().size() + 1 == at &&
                    seen++ == 0)
                    program->battle.maghi[2].corpo += 1;
            });
            m.play(30);
            m.settle();
            ASSERT_TRUE(m.host->lockstep.mismatch()) << corrupted_team << " " << at;
            EXPECT_EQ(*m.host->lockstep.mismatch(), static_cast<int64_t>(at));
            ASSERT_TRUE(m.guest->lockstep.mismatch());
            EXPECT_EQ(*m.guest->lockstep.mismatch(), static_cast<int64_t>(at));
        }
    }
}

}  // namespace
}  // namespace zv
