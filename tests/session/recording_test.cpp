/*
 * Tests the text recording a Session writes to its record stream, and read_recording.
 * read_recording turns such text back into a Recording, or into an "error: LINE: reason" string.
 * Recorded plays a seed-5 battle into an ostringstream, so a test compares the written text
 * directly. Replay hands the read commands back one at a time.
 */
#include "session/recording.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/script_reader.h"
#include "dump/state_dump.h"
#include "platform/quiet_platform.h"
#include "session/session.h"
#include "support/battle_controls.h"

namespace zv {
namespace {

// A battle of seed 5, recorded as the player plays it.
struct Recorded {
    QuietPlatform platform;
    std::ostringstream out;
    // The setup lambda runs while `session` is being constructed. Members are built in declaration
    // order, so `out` already exists and must stay declared before `session`.
    Session session{platform, [this] {
                        SessionSetup setup;
                        setup.record = &out;
                        return setup;
                    }()};
    std::string dump_at_close;

    // The watch is added after start, so it sees only commands submitted later. It keeps the state
    // dump taken when a close runs.
    Recorded() {
        session.start(5);
        session.watch([this](const Command& c, Source) {
            if (c.kind == CommandKind::close) dump_at_close = dump_state(session.program()).dump();
        });
    }
    // For each input, the clock first runs to the input's time, then the input is submitted. A
    // refused submit fails the test and ends this call to play.
    void play(std::initializer_list<std::pair<int64_t, Command>> inputs) {
        for (const auto& [t, c] : inputs) {
            session.run_until(t);
            ASSERT_TRUE(session.submit(c, t)) << command_line(c);
        }
    }
};

TEST(Recording, WritesTheSeedTheInputsAndTheTimeBetweenThem) {
    Recorded r;
    r.play({{120, Command::hover(208, 112)},
            {130, Command::hover(220, 100)},  // same cell
            {150, Command::press(208, 112)},
            {400, Command::click(battle_control("Picture7"))},
            {400, Command::hover(300, 300)},
            {900, Command::press(208, 208)},
            {2500, Command::close(Window::Livello)}});
    // After the seed, each "advance N" gives the milliseconds since the last written input. For
    // example, 150 - 120 = 30 and 400 - 150 = 250. The hover at 130 falls in the same cell, so it
    // is not written, and its time folds into the next advance. The two inputs at 400 share one
    // advance. The close is left out, but the 1600 ms leading up to it are written.
    EXPECT_EQ(r.out.str(),
              "seed 5\nadvance 120\nhover 208 112\nadvance 30\npress 208 112\nadvance 250\n"
              "click Picture7\nhover 300 300\nadvance 500\npress 208 208\nadvance 1600\n");
}

TEST(Recording, AHoverInTheSameCellGoesInWhenItChangesThePointer) {
    Recorded r;
    // Setting pointer_custom directly changes the pointer state. The hover at 301 is written
    // because it changes the pointer, while the one at 302 changes nothing and is dropped.
    r.play({{10, Command::hover(300, 300)}});                 // an empty cell: the default pointer
    r.session.program().battle.screen.pointer_custom = true;  // as arming the strike leaves it
    r.play({{20, Command::hover(301, 301)}, {30, Command::hover(302, 302)}});
    EXPECT_EQ(r.out.str(), "seed 5\nadvance 10\nhover 300 300\nadvance 10\nhover 301 301\n");
}

TEST(Recording, ReadingSaysWhichLineIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "error: the recording is empty"},
        {"press 1 1\n", "error: 1: a recording starts with seed N"},
        {"seed 5\nadvance -3\n", "error: 2: advance takes a whole number of ms up to one day"},
        {"seed 5\nadvance 86400001\n",
         "error: 2: advance takes a whole number of ms up to one day"},
        {"seed 5\nadvance 9223372036854775807\n",
         "error: 2: advance takes a whole number of ms up to one day"},
        {"seed 5\n# a note\n\ndump\n", "error: 4: not a line of a recording: dump"},
        {"seed 5\nscreenshot /tmp/x.png\n", "error: 2: not a line of a recording: screenshot"},
        {"seed 5\npress 900 1\n", "error: 2: point outside the board"},
        {"seed 5\nclick \x1b[2J\x07\n", "error: 2: unknown element: \\x1b[2J\\x07"},
        {"seed 5\n" + std::string(kLongestLine + 1, 'x') + "\n",
         "error: 2: the line is longer than 4096 bytes"},
        {"seed 5\nclick " + std::string(4000, 'y') + "\n",
         "error: 2: unknown element: " + std::string(183, 'y') + "..."},
    };
    for (const auto& [text, error] : cases) {
        std::istringstream in(text);
        const auto read = read_recording(in);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text.substr(0, 40);
        EXPECT_EQ(std::get<std::string>(read), error);
    }
}

// An endless stream of one byte, as /dev/zero gives.
class Endless : public std::streambuf {
  public:
    // Fills the 4096-byte buffer with the one byte given.
    explicit Endless(char c) { buffer_.fill(c); }

  protected:
    // Each refill serves the same buffer again, so the stream never reaches end of file.
    int_type underflow() override {
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    std::array<char, 4096> buffer_;
};

TEST(Recording, AnEndlessFileIsRefusedWithinItsBounds) {
    Endless zeros('\0');
    std::istream zero_stream(&zeros);
    auto read = read_recording(zero_stream);
    EXPECT_EQ(std::get<std::string>(read), "error: 1: the line is longer than 4096 bytes");

    // Blank lines forever: each is short, the whole is too large.
    Endless newlines('\n');
    std::istream newline_stream(&newlines);
    read = read_recording(newline_stream);
    EXPECT_EQ(std::get<std::string>(read), "error: 67108865: the file is larger than 64 MiB");
}

TEST(Recording, SeedsReadBackWhateverTheirSign) {
    // Seeds are read as 64-bit unsigned numbers, with negative values wrapping. For example, -1
    // gives UINT64_MAX and -9223372036854775808 gives 2^63. Values beyond either end, an explicit
    // plus sign, or a doubled minus sign are refused.
    for (const auto& [text, seed] : std::initializer_list<std::pair<const char*, uint64_t>>{
             {"seed -1\n", UINT64_MAX},
             {"seed 18446744073709551615\n", UINT64_MAX},
             {"seed -9223372036854775808\n", uint64_t{1} << 63},
             {"seed 0\n", 0}}) {
        std::istringstream in(text);
        const auto read = read_recording(in);
        ASSERT_TRUE(std::holds_alternative<Recording>(read)) << text;
        EXPECT_EQ(std::get<Recording>(read).seed, seed) << text;
    }
    for (const char* text : {"seed 18446744073709551616\n", "seed -9223372036854775809\n",
                             "seed +1\n", "seed --1\n"}) {
        std::istringstream in(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(read_recording(in))) << text;
    }
}

TEST(Recording, TypedTextKeepsItsSpacesAsTheRunnerReadsIt) {
    // One space after the element name separates it from the text. Everything after that space,
    // including the inner and trailing spaces, is the typed text.
    std::istringstream in("seed 1\ntype gruppo.Text1(0)  two   \n");
    Replay replay(std::get<Recording>(read_recording(in)));
    ASSERT_TRUE(replay.next_due());
    EXPECT_EQ(replay.take().text, " two   ");
}

}  // namespace
}  // namespace zv
