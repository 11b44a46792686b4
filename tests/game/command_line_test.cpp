#include "apps/zorvalis/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "apps/zorvalis/window_scale.h"

namespace zv::app {
namespace {

struct Outcome {
    ParsedCommandLine parsed;
    std::string out;
    std::string err;
};

Outcome parse(QStringList args, const QString& scale_variable = {}) {
    args.prepend(QStringLiteral("zorvalis"));
    std::ostringstream out, err;
    ParsedCommandLine parsed = parse_command_line(args, scale_variable, out, err);
    return {std::move(parsed), out.str(), err.str()};
}

// An invitation to a match on mqtt://127.0.0.1:1883.
const QString kCode = QStringLiteral("zv1AAdbAAECAwQFBgcICQoLDA0ODxAREhMUFRYXMTI3LjAuMC4x");

int status(const Outcome& o) {
    const int* s = std::get_if<int>(&o.parsed);
    return s ? *s : -1;
}

Options options(const Outcome& o) {
    EXPECT_TRUE(std::holds_alternative<Options>(o.parsed)) << o.err;
    return std::holds_alternative<Options>(o.parsed) ? std::get<Options>(o.parsed) : Options{};
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    const Options o =
        options(parse({"--seed", "42", "--scale", "3", "--record", "r.zvs", "--dump-on-exit",
                       "d.json", "--replay", "p.zvs", "--computer", "2"}));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.record, "r.zvs");
    EXPECT_EQ(o.dump_on_exit, "d.json");
    EXPECT_EQ(o.replay, "p.zvs");
    EXPECT_EQ(o.computer, 2);

    const Options none = options(parse({}));
    EXPECT_FALSE(none.seed || none.scale || none.computer);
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

TEST(CommandLine, SeedReadsAsTheRunnersSeedDoes) {
    EXPECT_EQ(options(parse({"--seed=0"})).seed, 0u);
    // A negative seed wraps as the runner's does.
    EXPECT_EQ(options(parse({"--seed", "-1"})).seed, UINT64_MAX);
    EXPECT_EQ(options(parse({"--seed", "9223372036854775807"})).seed, 9223372036854775807u);
}

TEST(CommandLine, MistakesEndWithStatusTwoAndOneLine) {
    const QStringList cases[] = {
        {"--bogus"},
        {"-x"},
        {"stray"},
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "1.5"},
        {"--seed", "+3"},
        {"--seed", "9223372036854775808"},
        {"--scale", "0"},
        {"--scale", "9"},
        {"--scale", ""},
        {"--computer", "0"},
        {"--computer", "3"},
        {"--computer", "one"},
        {"--host", "http://example.org"},
        {"--host", "mqtt://a", "mqtt://b"},
        {"--join", "zv1AAAA"},
        {"--join"},
        {"--host", "--join", kCode},
        {"--join", kCode, "--replay", "p.zvs"},
        {"--join", kCode, "--seed", "4"},
    };
    for (const QStringList& args : cases) {
        const Outcome o = parse(args);
        const std::string shown = args.join(' ').toStdString();
        EXPECT_EQ(status(o), 2) << shown;
        EXPECT_TRUE(o.out.empty()) << shown;
        EXPECT_EQ(o.err.rfind("zorvalis: ", 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.err.back(), '\n') << o.err;
    }
    EXPECT_NE(parse({"--bogus"}).err.find("bogus"), std::string::npos);
    EXPECT_NE(parse({"--computer", "3"}).err.find("'3'"), std::string::npos);
}

TEST(CommandLine, HelpListsEveryOptionAndVersionNamesTheGame) {
    for (const char* flag : {"--help", "-h"}) {
        const Outcome help = parse({flag});
        EXPECT_EQ(status(help), 0);
        for (const char* option :
             {"--help", "--version", "--seed <N>", "--scale <N>", "--record <FILE>",
              "--dump-on-exit <FILE>", "--replay <FILE>", "--computer <TEAM>", "--host",
              "--join <CODE>", "ZORVALIS_SCALE"})
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    for (const char* flag : {"--version", "-v"}) {
        const Outcome version = parse({flag});
        EXPECT_EQ(status(version), 0);
        EXPECT_EQ(version.out, "Zorvalis 0.51\n");
        EXPECT_TRUE(version.err.empty());
    }
}

TEST(CommandLine, ScaleComesFromTheOptionThenTheVariable) {
    EXPECT_EQ(options(parse({}, "2")).scale, 2);
    EXPECT_EQ(options(parse({"--scale", "1"}, "4")).scale, 1);
    EXPECT_FALSE(options(parse({}, "")).scale);
    const Outcome bad = parse({}, "2x");
    EXPECT_EQ(status(bad), 2);
    EXPECT_NE(bad.err.find("ZORVALIS_SCALE"), std::string::npos) << bad.err;
    // The option wins over a bad variable.
    EXPECT_EQ(options(parse({"--scale", "2"}, "x")).scale, 2);
}

TEST(WindowScale, TheLargestScaleThatFitsNinetyPercentOfTheScreen) {
    const struct {
        QSize available;
        int scale;
    } cases[] = {
        // 2 x 750 = 1500 and 2 x 592 = 1184 are 90% of 1666.7 and 1315.6.
        {{640, 480}, 1},   {{1366, 768}, 1},
        {{1920, 1080}, 1}, {{1667, 1316}, 2},
        {{1666, 1316}, 1}, {{1667, 1315}, 1},
        {{2560, 1440}, 2}, {{3840, 2160}, 3},
        {{7680, 4320}, 6}, {{100000, 100000}, kMaxScale},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitting_scale(c.available), c.scale)
            << c.available.width() << "x" << c.available.height();
}

}  // namespace
}  // namespace zv::app
