/*
 * Tests Session, which runs a program on a virtual clock. It takes commands from the player, from
 * a replayed Recording, from a computer opponent, or from the session itself, and tells each
 * watcher every command together with its Source. play_battle records kBattle, so the Replay tests
 * can play it back and compare commands, sources and state dumps. The Opponent tests check that
 * the player is held off during the computer's turn, and DumpOnExit checks the state file written
 * at the close.
 */
#include "session/session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "computer/computer.h"
#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "support/battle_controls.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Parses a recording the test expects to be valid. If the reader refuses it, its reason is shown
// as a failure.
Recording read(const std::string& text) {
    std::istringstream in(text);
    auto read = read_recording(in);
    EXPECT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    return std::get<Recording>(std::move(read));
}

// Runs a session up to `t` on a virtual clock, slice after slice.
void run_to(Session& s, int64_t t) {
    while (!s.run_until(t)) continue;
}

// A battle played by one person, the inputs at their times, recorded.
const std::pair<int64_t, Command> kBattle[] = {
    {400, Command::press(208, 112)},
    {800, Command::click(battle_control("Picture7"))},
    {1200, Command::press(304, 368)},
    {1600, Command::click(battle_control("Picture2"))},
    {2000, Command::press(304, 400)},
    {2400, Command::press(240, 144)},
    {2800, Command::click(battle_control("Picture8"))},
    {3200, Command::press(304, 400)},
    {3250, Command::hover(10, 10)},
    {5000, Command::click(battle_control("Command1"))},
    {7777, Command::close(Window::Livello)},
};

// Platform, recording and dump live outside the session, so they outlive it and stay readable
// after play_battle returns.
struct Played {
    QuietPlatform platform;
    std::ostringstream recording;
    std::string dump_at_close;
};

// Plays kBattle with a recording on; the dump is the state at the close.
void play_battle(Played& p) {
    SessionSetup setup;
    setup.record = &p.recording;
    Session s(p.platform, std::move(setup));
    // The dump taken at the close is what the replays are compared against.
    s.watch([&](const Command& c, Source) {
        if (c.kind == CommandKind::close) p.dump_at_close = dump_state(s.program()).dump();
    });
    s.start(5);
    // The close at 7777 ends the session, so afterwards nothing is left due.
    for (const auto& [t, c] : kBattle) {
        run_to(s, t);
        ASSERT_TRUE(s.submit(c, t));
    }
    EXPECT_TRUE(s.ended());
    EXPECT_FALSE(s.next_due());
}

TEST(Replay, PlaysARecordingBackToTheStateAtTheClosingAndHoldsThePlayerOff) {
    Played p;
    play_battle(p);
    std::vector<std::pair<Command, Source>> ran;
    QuietPlatform platform;
    SessionSetup setup;
    setup.replay = read(p.recording.str());
    Session s(platform, std::move(setup));
    s.watch([&](const Command& c, Source source) { ran.emplace_back(c, source); });
    // When a recording is replayed, the argument to start is ignored in favour of the recording's
    // seed.
    s.start(999);  // the recording's seed wins
    EXPECT_EQ(s.seed(), 5u);
    // The battle's tick at 10 ms comes due before the first recorded input at 400.
    EXPECT_EQ(s.next_due(), 10);  // the battle's first tick
    run_to(s, 300);
    // While the replay still has commands, submits from the player are refused.
    EXPECT_FALSE(s.submit(Command::press(10, 10), 300)) << "the replay holds the player off";
    run_to(s, 7777);
    // The close is not in the recording. Once the replay is exhausted at 7777, the player's close
    // is accepted and is the last command seen.
    EXPECT_TRUE(s.submit(Command::close(Window::Livello), 7777));
    EXPECT_EQ(ran.size(), std::size(kBattle));
    // i + 1 < size skips the last entry, the player's close, whose source is checked separately.
    for (size_t i = 0; i + 1 < ran.size(); ++i) {
        EXPECT_EQ(command_line(ran[i].first), command_line(kBattle[i].second));
        EXPECT_EQ(ran[i].first.time, kBattle[i].first);
        EXPECT_EQ(ran[i].second, Source::replay);
    }
    EXPECT_EQ(ran.back().second, Source::player);
}

TEST(Replay, TheStateAtItsEndIsTheGamesAtTheClosing) {
    Played p;
    play_battle(p);
    QuietPlatform platform;
    SessionSetup setup;
    setup.replay = read(p.recording.str());
    Session s(platform, std::move(setup));
    s.start();
    run_to(s, 7777);
    EXPECT_EQ(dump_state(s.program()).dump(), p.dump_at_close);
    // With the replay exhausted, input from the player is accepted again.
    EXPECT_TRUE(s.submit(Command::press(10, 10), 7777)) << "the player's turn after the end";
}

TEST(Replay, AReplayedCloseEndsTheProgramForGood) {
    QuietPlatform platform;
    SessionSetup setup;
    // The close at 100 ends the program. The click after it never runs, and nothing is due
    // afterwards.
    setup.replay = read("seed 5\nadvance 100\nclose Livello\nclick Startmenu.\"Gioca\"\n");
    Session s(platform, std::move(setup));
    s.start();
    run_to(s, 1000);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.program().state(Window::Livello), WindowState::Unloaded);
    EXPECT_FALSE(s.next_due());
}

TEST(Replay, CommandsDueAtOneMomentRunInSlices) {
    std::string text = "seed 5\nadvance 50\n";
    // All 3·kSlice + 7 hovers fall due at 50 ms. Each run_until call runs at most kSlice of them
    // and returns false while more wait. The first three calls run full slices; the fourth runs
    // the last 7 and reaches 1000, so there are four calls in all.
    for (int i = 0; i < 3 * Session::kSlice + 7; ++i) text += "hover 10 10\n";
    QuietPlatform platform;
    SessionSetup setup;
    setup.replay = read(text);
    Session s(platform, std::move(setup));
    int ran = 0;
    s.watch([&](const Command&, Source) { ++ran; });
    s.start();
    int calls = 1;
    while (!s.run_until(1000)) {
        EXPECT_EQ(s.now(), 50) << "the clock waits at the commands' moment";
        EXPECT_EQ(s.next_due(), 50);
        ++calls;
    }
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(ran, 3 * Session::kSlice + 7);
    EXPECT_EQ(s.now(), 1000);
}

// A match of the computer against itself, with keys and a right press among
// its inputs, plays back to the same result, battle log and state.
TEST(Replay, AMatchPlaysBackToTheSameResult) {
    QuietPlatform platform;
    std::ostringstream out;
    SessionSetup setup;
    setup.record = &out;
    Session s(platform, std::move(setup));
    std::string dump_at_close;
    s.watch([&](const Command& c, Source) {
        if (c.kind == CommandKind::close) dump_at_close = dump_state(s.program()).dump();
    });
    s.start(11);
    // press(300, 300, true) is a right press, written as "press 300 300 right". The match command
    // at 0 turns the match on.
    const std::pair<int64_t, Command> inputs[] = {
        {0, Command::match()},
        {100, Command::press(16, 400)},
        {200, Command::press(208, 112)},
        {300, Command::click(battle_control("Picture2"))},
        {400, Command::press(300, 300, true)},
        {500, Command::press(208, 144)},
        {600, Command::key("Ctrl+Z")},
        {700, Command::key("Escape")},
    };
    for (const auto& [t, c] : inputs) {
        run_to(s, t);
        ASSERT_TRUE(s.submit(c, t)) << command_line(c);
    }
    const Program& program = s.program();
    computer::Computer one(1), two(2);
    // Turns alternate between the two computers according to program.match.side. Each turn runs
    // until the session reports the computer done, and the loop stops at 200 turns or when the
    // match is over.
    for (int turn = 0; turn < 200 && !program.match.over(); ++turn) {
        s.begin_turn(program.match.side == 1 ? one : two);
        while (s.computer_playing()) run_to(s, *s.next_due());
    }
    ASSERT_TRUE(program.match.over());
    // The clock runs one second past the match's end before the close.
    const int64_t end = s.now() + 1000;
    run_to(s, end);
    ASSERT_TRUE(s.submit(Command::close(Window::Livello), end));
    const std::string text = out.str();
    // Each kind of input must appear in the recording as a full line of its own.
    for (const char* line : {"\nmatch\n", "\npress 16 400\n", "\npress 300 300 right\n",
                             "\nkey Ctrl+Z\n", "\nkey Escape\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    QuietPlatform again;
    SessionSetup replay;
    replay.replay = read(text);
    // Replaying to `end` must give the same result, battle log and final state.
    Session r(again, std::move(replay));
    r.start();
    run_to(r, end);
    EXPECT_EQ(r.program().match.result, program.match.result);
    EXPECT_EQ(r.program().match.log, program.match.log);
    EXPECT_EQ(dump_state(r.program()).dump(), dump_at_close);
}

TEST(Opponent, PlaysItsTurnAfterThePlayersPassAndHoldsThePlayerOff) {
    QuietPlatform platform;
    std::ostringstream recording;
    SessionSetup setup;
    // The opponent computer plays team 2, so the player moves first.
    setup.opponent = std::make_unique<computer::Computer>(2);
    setup.record = &recording;
    Session s(platform, std::move(setup));
    std::vector<Source> sources;
    s.watch([&](const Command&, Source source) { sources.push_back(source); });
    s.start(7);
    EXPECT_FALSE(s.computer_playing());
    run_to(s, 500);
    ASSERT_TRUE(s.submit(Command::click(battle_control("Command1")), 500));
    // The player's pass starts the computer's turn, at once.
    EXPECT_TRUE(s.computer_playing());
    // The first tick after the pass comes at 510, ahead of any of the computer's commands. A press
    // at 501 is refused.
    EXPECT_EQ(s.next_due(), 500 + 10) << "the next tick comes before its first command";
    EXPECT_FALSE(s.submit(Command::press(208, 112), 501));
    int64_t t = 500;
    while (s.computer_playing() && t < 120'000) run_to(s, t += 100);
    EXPECT_FALSE(s.computer_playing());
    EXPECT_EQ(s.program().battle.turno, 2);
    EXPECT_GT(sources.size(), 5u);
    // The match rules that the computer always plays by, turned on by the
    // session, and the player's one input, the pass.
    EXPECT_EQ(sources.front(), Source::session);
    // Besides the one session command that turns the match rules on, every command except the
    // player's pass comes from the opponent.
    EXPECT_EQ(std::count(sources.begin(), sources.end(), Source::session), 1);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), Source::player), 1);
    EXPECT_TRUE(s.program().match.on);
    // After the computer's turn, the player may act again.
    EXPECT_TRUE(s.submit(Command::press(208, 112), t));

    // The recording holds the computer's turn: the runner replays it to the same state.
    QuietPlatform again;
    SessionSetup replay;
    // A replay of the recording reaches the same state without any opponent being set up.
    replay.replay = read(recording.str());
    Session r(again, std::move(replay));
    r.start();
    run_to(r, s.now());
    EXPECT_EQ(dump_state(r.program()).dump(), dump_state(s.program()).dump());
}

TEST(Opponent, OpensTheBattleWhenItCommandsTeamOne) {
    QuietPlatform platform;
    SessionSetup setup;
    // With team 1 under the computer, the computer starts playing at once.
    setup.opponent = std::make_unique<computer::Computer>(1);
    Session s(platform, std::move(setup));
    s.start(7);
    EXPECT_TRUE(s.computer_playing());
    EXPECT_FALSE(s.submit(Command::press(208, 112), 10));
    // The close is accepted during the computer's turn. It ends the session and stops the
    // computer.
    EXPECT_TRUE(s.submit(Command::close(Window::Livello), 10)) << "closing is always allowed";
    EXPECT_TRUE(s.ended());
    EXPECT_FALSE(s.computer_playing());
}

// A missing file yields an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DumpOnExit : public ::testing::Test {
  protected:
    DumpOnExit() {
        // One folder per process, removed by the destructor.
        dir = fs::temp_directory_path() / ("zv_session_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~DumpOnExit() override { fs::remove_all(dir); }

    // Plays to the close with the dump asked at `target`; returns the errors said.
    std::string close_with_dump(const fs::path& target, bool* failed = nullptr) {
        std::ostringstream errors;
        QuietPlatform platform;
        SessionSetup setup;
        setup.dump_on_exit = target.string();
        setup.errors = &errors;
        Session s(platform, std::move(setup));
        s.start(5);
        run_to(s, 1234);
        s.submit(Command::close(Window::Livello), 1234);
        // The failed state is reported only when the caller passes a pointer.
        if (failed) *failed = s.failed();
        return errors.str();
    }

    fs::path dir;
};

TEST_F(DumpOnExit, WritesTheStateAtTheCloseOverTheOldFile) {
    const fs::path target = dir / "end.json";
    // Old contents that the dump must replace completely.
    std::ofstream(target) << "an older dump\n";
    bool failed = true;
    EXPECT_EQ(close_with_dump(target, &failed), "");
    EXPECT_FALSE(failed);
    const std::string text = contents(target);
    // The dump holds the clock at the close, 1234 ms, and ends with a newline.
    EXPECT_NE(text.find("\"time_ms\":1234"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(DumpOnExit, AFailedWriteSaysSoOnceAndLeavesTheOldFileWhole) {
    const fs::path folder = dir / "closed";
    fs::create_directories(folder);
    std::ofstream(folder / "end.json") << "an older dump\n";
    ::chmod(folder.c_str(), 0500);
    // Errors are written to the stream given as setup.errors, and must appear there once.
    bool failed = false;
    const std::string said = close_with_dump(folder / "end.json", &failed);
    ::chmod(folder.c_str(), 0700);
    if (::geteuid() != 0) {  // the superuser writes anywhere
        EXPECT_TRUE(failed);
        EXPECT_EQ(said, "zorvalis: cannot write " + (folder / "end.json").string() +
                            ": Permission denied\n");
    }
    const std::string text = contents(folder / "end.json");
    // The file must hold either the old text untouched or a full new dump, never a mixture. The
    // second case covers a superuser, for whom the write succeeds.
    EXPECT_TRUE(text == "an older dump\n" || text.find("time_ms") != std::string::npos);

    failed = false;
    // A folder at the target path is refused with its own message, and the session is marked
    // failed.
    fs::create_directories(dir / "in_the_way");
    EXPECT_EQ(
        close_with_dump(dir / "in_the_way", &failed),
        "zorvalis: cannot write " + (dir / "in_the_way").string() + ": a folder is in the way\n");
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace zv
