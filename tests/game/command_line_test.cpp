/*
 * Tests parse_command_line, which turns the arguments and the ZORVALIS_SCALE value into either
 * Options or an exit status, with text written to two streams, and the window-scale helpers beside
 * it. The parse helper prepends the program name and captures both streams, so each test can check
 * the result and what was printed together. The status and options helpers pull one alternative
 * out of the result and fall back to -1 or default Options, so a wrong alternative fails an
 * expectation instead of throwing.
 */
#include "apps/zorvalis/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "apps/zorvalis/window_scale.h"

namespace zv::app {
namespace {

// Holds the result beside everything written to each stream, so a test can require that mistakes
// print only to err and help only to out.
struct Outcome {
    ParsedCommandLine parsed;
    std::string out;
    std::string err;
};

// scale_variable stands for the environment variable's text; the empty default leaves the scale
// unset, as the scale test below shows.
Outcome parse(QStringList args, const QString& scale_variable = {}) {
    args.prepend(QStringLiteral("zorvalis"));
    std::ostringstream out, err;
    ParsedCommandLine parsed = parse_command_line(args, scale_variable, out, err);
    return {std::move(parsed), out.str(), err.str()};
}

// An invitation to a match on mqtt://127.0.0.1:1883.
const QString kCode = QStringLiteral("zv1AAdbAAECAwQFBgcICQoLDA0ODxAREhMUFRYXMTI3LjAuMC4x");

// Gives -1 when the parse produced Options, so a line that was wrongly accepted fails
// EXPECT_EQ(status(o), 2) with a readable value.
int status(const Outcome& o) {
    const int* s = std::get_if<int>(&o.parsed);
    return s ? *s : -1;
}

// The expectation prints err when parsing ended in a status; default Options are then returned, so
// that std::get never sees the wrong alternative and throws std::bad_variant_access.
Options options(const Outcome& o) {
    EXPECT_TRUE(std::holds_alternative<Options>(o.parsed)) << o.err;
    return std::holds_alternative<Options>(o.parsed) ? std::get<Options>(o.parsed) : Options{};
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    const Options o =
        options(parse({"--seed", "42", "--scale", "1.75", "--record", "r.zvs", "--dump-on-exit",
                       "d.json", "--replay", "p.zvs", "--computer", "2", "--fullscreen",
                       "--language", "en", "--match", "--level", "3"}));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scale, 1.75);
    EXPECT_TRUE(o.full_screen);
    EXPECT_EQ(o.language, QStringLiteral("en"));
    EXPECT_EQ(o.record, "r.zvs");
    EXPECT_EQ(o.dump_on_exit, "d.json");
    EXPECT_EQ(o.replay, "p.zvs");
    EXPECT_EQ(o.computer, 2);
    EXPECT_EQ(o.level, 3);
    EXPECT_TRUE(o.match);

    // With no arguments every optional field stays empty or false.
    const Options none = options(parse({}));
    EXPECT_FALSE(none.seed || none.scale || none.computer || none.full_screen || none.language ||
                 none.match);
    // --computer without --level fills level with kDefaultLevel.
    EXPECT_EQ(options(parse({"--computer", "1"})).level, zv::computer::kDefaultLevel);
    EXPECT_TRUE(none.record.empty() && none.dump_on_exit.empty() && none.replay.empty());
}

TEST(CommandLine, HostTakesAnOptionalBrokerAndJoinAnInvitation) {
    EXPECT_TRUE(options(parse({"--host"})).host);
    EXPECT_TRUE(options(parse({"--host"})).broker.isEmpty());
    const Options named = options(parse({"--host", "mqtts://play.example.org", "--computer", "1"}));
    EXPECT_EQ(named.broker, "mqtts://play.example.org");
    EXPECT_EQ(named.computer, 1);
    const Options joined = options(parse({"--join", kCode, "--computer", "2"}));
    EXPECT_FALSE(joined.host);
    EXPECT_EQ(joined.join, kCode);
    EXPECT_FALSE(options(parse({})).host);
}

// A seed reads as an unsigned 64-bit value or as a signed one wrapped to unsigned: -1 gives 2^64 -
// 1, and -9223372036854775808, the least signed value, gives 2^63; one step past either end is
// refused in the list of mistakes below.
TEST(CommandLine, SeedReadsAsTheRunnersSeedDoes) {
    EXPECT_EQ(options(parse({"--seed=0"})).seed, 0u);
    // A negative seed wraps as the runner's does.
    EXPECT_EQ(options(parse({"--seed", "-1"})).seed, UINT64_MAX);
    EXPECT_EQ(options(parse({"--seed", "9223372036854775807"})).seed, 9223372036854775807u);
    // One seed type end to end: what the game writes back reads again.
    EXPECT_EQ(options(parse({"--seed", "18446744073709551615"})).seed, UINT64_MAX);
    EXPECT_EQ(options(parse({"--seed", "-9223372036854775808"})).seed, uint64_t{1} << 63);
}

// A raw argv lets read_arguments see bytes that are not valid UTF-8; the file names must come back
// byte for byte, both as a separate argument and after '='.
TEST(CommandLine, FileNamesKeepTheirBytes) {
    char program[] = "zorvalis";
    char record[] = "--record";
    char latin1[] = "partita-\xe8-\xff.zvs";
    char dump[] = "--dump-on-exit=fine-\xc3\xa8.json";
    char* argv[] = {program, record, latin1, dump};
    std::ostringstream out, err;
    const ParsedCommandLine parsed = parse_command_line(read_arguments(4, argv), {}, out, err);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << err.str();
    EXPECT_EQ(std::get<Options>(parsed).record, latin1);
    EXPECT_EQ(std::get<Options>(parsed).dump_on_exit, "fine-\xc3\xa8.json");
}

// The cases cover unknown flags, a stray word, missing or malformed values, numbers out of range,
// scales off the steps, --level without --computer, and --host or --join combined with options
// they refuse.
TEST(CommandLine, MistakesEndWithStatusTwoAndOneLine) {
    const QStringList cases[] = {
        {"--bogus"},
        {"-x"},
        {"stray"},
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "1.5"},
        {"--seed", "+3"},
        {"--seed", "18446744073709551616"},
        {"--seed", "-9223372036854775809"},
        {"--record", ""},
        {"--dump-on-exit="},
        {"--replay", ""},
        {"--scale", "0"},
        {"--scale", "9"},
        {"--scale", ""},
        {"--scale", "1.3"},
        {"--scale", "2.25"},
        {"--scale", " 2"},
        {"--language", "fr"},
        {"--language", ""},
        {"--computer", "0"},
        {"--computer", "3"},
        {"--computer", "one"},
        {"--level", "2"},
        {"--computer", "2", "--level", "0"},
        {"--computer", "2", "--level", "4"},
        {"--host", "http://example.org"},
        {"--host", "mqtt://a", "mqtt://b"},
        {"--join", "zv1AAAA"},
        {"--join"},
        {"--host", "--join", kCode},
        {"--join", kCode, "--replay", "p.zvs"},
        {"--join", kCode, "--seed", "4"},
        {"--join", kCode, "--computer", "1"},
        {"--host", "--computer", "2"},
    };
    for (const QStringList& args : cases) {
        const Outcome o = parse(args);
        const std::string shown = args.join(' ').toStdString();
        EXPECT_EQ(status(o), 2) << shown;
        EXPECT_TRUE(o.out.empty()) << shown;
        // rfind starting at position 0 can match only at index 0, so this checks that err begins
        // with the program name.
        EXPECT_EQ(o.err.rfind("zorvalis: ", 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.err.back(), '\n') << o.err;
    }
    // The message names the offending argument, and a bad value appears in quotes, as '3' does.
    EXPECT_NE(parse({"--bogus"}).err.find("bogus"), std::string::npos);
    EXPECT_NE(parse({"--computer", "3"}).err.find("'3'"), std::string::npos);
}

// The long and short forms both end with status 0, and the help must show every option with its
// placeholder, and the scale variable too.
TEST(CommandLine, HelpListsEveryOptionAndVersionNamesTheGame) {
    for (const char* flag : {"--help", "-h"}) {
        const Outcome help = parse({flag});
        EXPECT_EQ(status(help), 0);
        for (const char* option :
             {"--help", "--version", "--seed <N>", "--scale <N>", "--fullscreen",
              "--language <CODE>", "--record <FILE>", "--dump-on-exit <FILE>", "--replay <FILE>",
              "--computer <TEAM>", "--level <LEVEL>", "--match", "--host", "--join <CODE>",
              "ZORVALIS_SCALE"})
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    for (const char* flag : {"--version", "-v"}) {
        const Outcome version = parse({flag});
        EXPECT_EQ(status(version), 0);
        // The version line is printed exactly like this on out, with nothing on err.
        EXPECT_EQ(version.out, "Zorvalis 0.51\n");
        EXPECT_TRUE(version.err.empty());
    }
}

// The variable is read only when --scale is absent: a bad variable is ignored once the option is
// given, and an empty one leaves the scale unset.
TEST(CommandLine, ScaleComesFromTheOptionThenTheVariable) {
    EXPECT_EQ(options(parse({}, "2")).scale, 2);
    EXPECT_EQ(options(parse({"--scale", "1"}, "4")).scale, 1);
    EXPECT_EQ(options(parse({}, "2.50")).scale, 2.5);
    EXPECT_FALSE(options(parse({}, "")).scale);
    const Outcome bad = parse({}, "2x");
    EXPECT_EQ(status(bad), 2);
    EXPECT_NE(bad.err.find("ZORVALIS_SCALE"), std::string::npos) << bad.err;
    // The option wins over a bad variable.
    EXPECT_EQ(options(parse({"--scale", "2"}, "x")).scale, 2);
}

// The window is 750x592 at scale 1; a step fits when both scaled sides stay within 90% of the
// available size. For 1920x986, 0.9 x 986 = 887.4 is below 1.5 x 592 = 888, so 1.25 is chosen; at
// 987 the limit is 888.3 and 1.5 fits. The huge screen stops at 8.
TEST(WindowScale, TheLargestStepThatFitsNinetyPercentOfTheScreen) {
    const struct {
        QSize available;
        double scale;
    } cases[] = {
        // 1.5 x 750 = 1125 and 1.5 x 592 = 888 fit in 1728 x 972, 90% of 1920 x 1080;
        // 1.75 x 592 = 1036 does not.
        {{640, 480}, 1},     {{1366, 768}, 1},    {{1920, 1080}, 1.5},   {{1920, 987}, 1.5},
        {{1920, 986}, 1.25}, {{1440, 900}, 1.25}, {{1667, 1316}, 2},     {{2560, 1440}, 2},
        {{3840, 2160}, 3},   {{7680, 4320}, 6},   {{100000, 100000}, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitting_scale(c.available), c.scale)
            << c.available.width() << "x" << c.available.height();
}

// scale_step accepts only the values in kScales. full_screen_scale is not one of the steps: it is
// the height over 592, so 1080 gives about 1.82, and a 480-high screen gives 1.
TEST(WindowScale, ScalesAreTheStepsAlone) {
    for (const double step : kScales) EXPECT_EQ(scale_step(QString::number(step)), step) << step;
    EXPECT_FALSE(scale_step(QStringLiteral("1.1")));
    EXPECT_FALSE(scale_step(QStringLiteral("9")));
    EXPECT_FALSE(scale_step(QStringLiteral("x")));
    // Full screen: as high as the screen.
    EXPECT_EQ(full_screen_scale({1920, 1080}), 1080.0 / 592);
    EXPECT_EQ(full_screen_scale({640, 480}), 1);
}

}  // namespace
}  // namespace zv::app
