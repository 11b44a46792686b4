#include "session/recording.h"

#include <gtest/gtest.h>

#include <sstream>

#include "computer/computer.h"
#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "session/computer_turn.h"

namespace zv {
namespace {

const Element& element(std::string_view name, int index = -1) {
    return *find_element(Window::Livello, name, index);
}

Command at(int64_t t, Command c) {
    c.time = t;
    return c;
}

// A battle of seed 5 played through a dispatcher that records it.
struct Recorded {
    QuietPlatform platform;
    Program program{platform};
    Dispatcher dispatcher{program};
    std::ostringstream out;
    uint64_t seed;
    Recorder recorder{dispatcher, out, seed};
    std::string dump_at_close;

    explicit Recorded(uint64_t s = 5) : seed(s) {
        program.start(seed);
        dispatcher.before_each([this](const Command& c) {
            if (c.kind == CommandKind::close) dump_at_close = dump_state(program).dump();
        });
    }
};

TEST(Recording, WritesTheSeedTheInputsAndTheTimeBetweenThem) {
    Recorded r;
    for (const Command& c :
         {at(120, Command::hover(208, 112)), at(130, Command::hover(220, 100)),  // same cell
          at(150, Command::press(208, 112)), at(400, Command::click(element("Picture7"))),
          at(400, Command::hover(300, 300)), at(900, Command::press(208, 208)),
          at(2500, Command::close(Window::Livello))})
        r.dispatcher.run(c);
    EXPECT_EQ(r.out.str(),
              "seed 5\nadvance 120\nhover 208 112\nadvance 30\npress 208 112\nadvance 250\n"
              "click Picture7\nhover 300 300\nadvance 500\npress 208 208\nadvance 1600\n");
}

TEST(Recording, AHoverInTheSameCellGoesInWhenItChangesThePointer) {
    Recorded r;
    r.dispatcher.run(at(10, Command::hover(300, 300)));  // an empty cell: the default pointer
    r.program.battle.screen.pointer_custom = true;       // as arming the strike leaves it
    r.dispatcher.run(at(20, Command::hover(301, 301)));
    r.dispatcher.run(at(30, Command::hover(302, 302)));
    EXPECT_EQ(r.out.str(), "seed 5\nadvance 10\nhover 300 300\nadvance 10\nhover 301 301\n");
}

TEST(Recording, PlaysBackToTheStateAtTheClosing) {
    Recorded r;
    for (const Command& c :
         {at(400, Command::press(208, 112)), at(800, Command::click(element("Picture7"))),
          at(1200, Command::press(304, 368)), at(1600, Command::click(element("Picture2"))),
          at(2000, Command::press(304, 400)), at(2400, Command::press(240, 144)),
          at(2800, Command::click(element("Picture8"))), at(3200, Command::press(304, 400)),
          at(3250, Command::hover(10, 10)), at(5000, Command::click(element("Command1"))),
          at(7777, Command::close(Window::Livello))})
        r.dispatcher.run(c);

    std::istringstream in(r.out.str());
    auto read = read_recording(in);
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    const Recording& recording = std::get<Recording>(read);
    EXPECT_EQ(recording.seed, 5u);
    EXPECT_EQ(recording.end, 7777);

    QuietPlatform platform;
    Program again(platform);
    again.start(recording.seed);
    Dispatcher dispatcher(again);
    Replay replay(dispatcher, recording);
    replay.run_due(recording.end);
    again.advance_to(recording.end);
    EXPECT_TRUE(replay.finished(recording.end));
    EXPECT_EQ(dump_state(again).dump(), r.dump_at_close);
}

// A match of the computer against itself, with keys and a right press among
// its inputs, plays back to the same result and state.
TEST(Recording, AMatchPlaysBackToTheSameResult) {
    Recorded r(11);
    r.dispatcher.run(at(0, Command::match()));
    r.dispatcher.run(at(100, Command::press(16, 400)));
    r.dispatcher.run(at(200, Command::press(208, 112)));
    r.dispatcher.run(at(300, Command::click(element("Picture2"))));
    r.dispatcher.run(at(400, Command::press(300, 300, true)));
    r.dispatcher.run(at(500, Command::press(208, 144)));
    r.dispatcher.run(at(600, Command::key("Ctrl+Z")));
    r.dispatcher.run(at(700, Command::key("Escape")));
    computer::Computer one(1), two(2);
    for (int turn = 0; turn < 200 && !r.program.match.over(); ++turn) {
        computer::ComputerTurn play(r.dispatcher, r.program.match.side == 1 ? one : two);
        play.begin(r.dispatcher.now());
        while (play.playing()) play.step(play.due());
    }
    ASSERT_TRUE(r.program.match.over());
    const int64_t end = r.dispatcher.now() + 1000;
    r.dispatcher.run(at(end, Command::close(Window::Livello)));
    const std::string text = r.out.str();
    for (const char* line : {"\nmatch\n", "\npress 16 400\n", "\npress 300 300 right\n",
                             "\nkey Ctrl+Z\n", "\nkey Escape\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    std::istringstream in(text);
    auto read = read_recording(in);
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    const Recording& recording = std::get<Recording>(read);
    QuietPlatform platform;
    Program again(platform);
    again.start(recording.seed);
    Dispatcher dispatcher(again);
    Replay replay(dispatcher, recording);
    replay.run_due(recording.end);
    again.advance_to(recording.end);
    EXPECT_EQ(again.match.result, r.program.match.result);
    EXPECT_EQ(again.match.log, r.program.match.log);
    EXPECT_EQ(dump_state(again).dump(), r.dump_at_close);
}

TEST(Recording, ReadingSaysWhichLineIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "error: the recording is empty"},
        {"press 1 1\n", "error: 1: a recording starts with seed N"},
        {"seed 5\nadvance -3\n", "error: 2: advance takes a whole number of ms"},
        {"seed 5\n# a note\n\ndump\n", "error: 4: not a line of a recording: dump"},
        {"seed 5\npress 900 1\n", "error: 2: point outside the board"},
    };
    for (const auto& [text, error] : cases) {
        std::istringstream in(text);
        const auto read = read_recording(in);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        EXPECT_EQ(std::get<std::string>(read), error);
    }
}

}  // namespace
}  // namespace zv
