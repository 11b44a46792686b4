/*
 * Tests the scenario runner over a session: each line goes through run_line, which returns an
 * error text on failure and empty on success, while dump, log and similar commands print to the
 * stream. The fixture builds the platform, then the session on it, then the runner. The platform's
 * clock reads the session's time, and the screenshot callback notes the path it is given. ok()
 * clears the stream, runs each line expecting success and returns what they printed; bad lines are
 * checked to leave the state, the output and the screenshots untouched.
 */
#include "apps/script/runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "dump/state_dump.h"

namespace zv::script {
namespace {

// The runner with a screenshot that only notes the file it was asked for.
class RunnerTest : public ::testing::Test {
  protected:
    // platform is built before session, and its clock calls session->now() each time, so the clock
    // must not be read before session is set.
    RunnerTest()
        : platform([this] { return session->now(); }),
          session(std::make_unique<Session>(platform)),
          program(&session->program()),
          runner(*session, platform, out,
                 [this](const std::string& f) -> std::optional<std::string> {
                     // Returning nullopt tells the runner the screenshot succeeded; the path is
                     // only noted.
                     shots.push_back(f);
                     return std::nullopt;
                 }) {}

    // Runs lines that must all succeed; returns what they printed.
    std::string ok(std::initializer_list<std::string_view> lines) {
        // The stream is cleared first, so the result holds only what these lines printed.
        out.str("");
        for (auto l : lines) {
            const auto err = runner.run_line(l);
            // run_line returns an error text when a line fails; an empty result means it ran.
            EXPECT_FALSE(err) << l << ": " << err.value_or("");
        }
        return out.str();
    }

    ScriptPlatform platform;
    std::unique_ptr<Session> session;
    Program* program;
    std::ostringstream out;
    std::vector<std::string> shots;
    Runner runner;
};

TEST_F(RunnerTest, SeedStartsTheProgramAndTheDumpHasEveryKey) {
    ok({"seed 5"});
    const std::string dump = ok({"dump"});
    // The full dump is one JSON line holding each listed key.
    for (const char* key :
         {"\"indice\":1", "\"nmaghi\":8", "\"gturno\":0", "\"klj\":0", "\"time_ms\":0",
          "\"maghi\":[{\"hp\":0", "\"distanza\":[0,0,0,0,0,0,0,0,0,0,0]",
          "\"proiettili\":{\"x\":0,\"y\":0,\"direzione\":0,\"vel\":0,\"attivo\":false}",
          "\"tipo_cella\":[[", "\"fossi\":[[", "\"Tastiera\":{\"interval\":10,\"enabled\":true}",
          "\"tk2\":{\"interval\":200,\"enabled\":false}", "\"Label5\":\"Kasp\"",
          "\"Hpbar\":{\"max\":100,\"value\":100}", "\"Shape1\":[\"#FF0000\"",
          "\"pointer\":\"custom\",\"pointer_file\":\"\\\\Mouse\\\\Hand.ico\"", "\"puntistat\":10",
          "\"membri1\":{\"hp\":0",
          "\"windows\":{\"Livello\":\"visible\",\"Startmenu\":\"hidden\",\"gruppo\":\"hidden\","
          "\"grafica\":\"unloaded\"}"})
        EXPECT_NE(dump.find(key), std::string::npos) << key;
    // The smoke list is left out of the full dump, though a path such as fumi(5) still reaches it.
    EXPECT_EQ(dump.find("fumi"), std::string::npos);
    EXPECT_EQ(dump.back(), '\n');
    // The only newline is the last character.
    EXPECT_EQ(dump.find('\n'), dump.size() - 1);
}

TEST_F(RunnerTest, PathsReachEveryPart) {
    ok({"seed 5"});
    struct Case {
        std::string_view path, expected;
    };
    // Wizard 3's cell is read here so the occupancy grid can be queried at it.
    const std::string x = std::to_string(static_cast<int>(program->battle.maghi[3].POSX));
    const std::string y = std::to_string(static_cast<int>(program->battle.maghi[3].POSY));
    for (auto [path, expected] : {Case{"maghi(3).hp", "100"},
                                  {"maghi(3).nome", "\"Ossik\""},
                                  {"danno", "0"},
                                  {"proiettili.attivo", "false"},
                                  {"screen.Label6", "\"100\""},
                                  {"gruppo.hp", "95"},
                                  {"fumi(5)", "{\"x\":0,\"y\":0,\"vita\":0,\"colore\":0}"},
                                  {"screen.magia(2)", "true"},
                                  {"timers.tk.enabled", "true"},
                                  {"windows.gruppo", "\"hidden\""}}) {
        EXPECT_EQ(ok({"dump " + std::string(path)}), std::string(expected) + "\n") << path;
    }
    EXPECT_EQ(ok({"dump occupante(" + x + "," + y + ")"}), "3\n");
}

TEST_F(RunnerTest, SetWritesByTheFieldsOwnKind) {
    // Whole fields round halves to the even neighbour: hp 28.5 becomes 28, luce_cella 2.5 becomes
    // 2 and gturno 7.5 becomes 8. Number fields such as MV and proiettili.x keep their fractions.
    ok({"seed 1", "set maghi(2).hp 28.5", "set maghi(2).MV 2.5", "set maghi(2).vivo false",
        "set maghi(2).nome \"Zed \\\"Z\\\"\"", "set occupante(16,3) 9", "set luce_cella(1,1) 2.5",
        "set gturno 7.5", "set proiettili.x 3.25", "set fumi(1000).vita 3",
        "set timers.tk2.enabled true", "set gruppo.Text1 \"Mago 2\"", "set danno -4"});
    const Battle& b = program->battle;
    EXPECT_EQ(b.maghi[2].hp, 28);
    EXPECT_EQ(b.maghi[2].MV, 2.5);
    EXPECT_FALSE(b.maghi[2].vivo);
    EXPECT_EQ(b.maghi[2].nome, "Zed \"Z\"");
    // Column 16 and smoke 1000 are valid indexes here.
    EXPECT_EQ(b.occupante(16, 3), 9);
    EXPECT_EQ(b.luce_cella(1, 1), 2);
    EXPECT_EQ(b.gturno, 8);
    EXPECT_EQ(b.proiettili.x, 3.25);
    EXPECT_EQ(b.fumi[1000].vita, 3);
    EXPECT_TRUE(b.timers.enabled(TimerId::tk2));
    EXPECT_EQ(program->gruppo.Text1, "Mago 2");
    EXPECT_EQ(b.danno, -4);
    // The name's inner quotes come back escaped in the dump.
    EXPECT_EQ(ok({"dump maghi(2).nome"}), "\"Zed \\\"Z\\\"\"\n");
}

TEST_F(RunnerTest, EveryWizardFieldRoundTripsThroughSetAndDump) {
    ok({"seed 4"});
    // Each wizard field gets a value of its own kind. A whole field given -2.5 reads back -2,
    // following the rounding of halves to even.
    for (const auto& f : mago_fields()) {
        const std::string path = "maghi(4)." + std::string(f.name);
        std::string value, shown;
        switch (f.kind) {
            case FieldKind::Flag:
                value = shown = "true";
                break;
            case FieldKind::Text:
                value = shown = "\"Tarn bis\"";
                break;
            case FieldKind::Number:
                value = shown = "-2.75";
                break;
            case FieldKind::Whole:
                value = "-2.5", shown = "-2";
                break;
        }
        ok({"set " + path + " " + value});
        EXPECT_EQ(ok({"dump " + path}), shown + "\n") << f.name;
        // A value of another kind is refused.
        EXPECT_TRUE(runner.run_line("set " + path + (f.kind == FieldKind::Flag ? " 1" : " false")))
            << f.name;
    }
}

TEST_F(RunnerTest, BadLinesFailAndLeaveTheStateAlone) {
    ok({"seed 3"});
    // The state is dumped once before the bad lines, so any change a refused line made would show
    // up at the end.
    const std::string before = dump_state(*program).dump();
    // Numbers past 32 bits are refused rather than wrapped, since 4294967300 taken mod 2^32 would
    // be the valid 4. seed fails once the program is running, and an advance over 86400000 ms
    // fails.
    for (std::string_view bad : {"jump 1 2",
                                 "press",
                                 "press 1",
                                 "press 1 2 3",
                                 "press x 2",
                                 "press -1 5",
                                 "press 481 0",
                                 "press 0 576",
                                 "press nan 1",
                                 "press inf 1",
                                 "hover 500 1",
                                 "click Picture99",
                                 "click magia(12)",
                                 "click magia(-1)",
                                 "click magia(",
                                 "click \"Nope\"",
                                 "click grafica.Picture2",
                                 "click Startmenu.Picture2",
                                 "type Livello.Text1(0) x",
                                 "type gruppo.Text1(1) x",
                                 "advance",
                                 "advance -5",
                                 "advance 1.5",
                                 "advance 10x",
                                 "advance 86400001",
                                 "advance 4294967296",
                                 "advance 99999999999999999999",
                                 "set",
                                 "set danno",
                                 "set danno abc",
                                 "set danno \"7\"",
                                 "set maghi(2).vivo 1",
                                 "set maghi(2).hp true",
                                 "set maghi(2).nome 5",
                                 "set maghi(11).hp 1",
                                 "set maghi(2).HP 1",
                                 "set maghi(2) 1",
                                 "set occupante(21,0) 1",
                                 "set occupante(4294967300,5) 7",
                                 "set occupante(4,4294967301) 7",
                                 "set occupante(-4294967292,5) 7",
                                 "set occupante(99999999999999999999,5) 7",
                                 "set maghi(4294967298).hp 1",
                                 "dump occupante(4294967300,5)",
                                 "click magia(4294967297)",
                                 "set occupante(1) 1",
                                 "set time_ms 5",
                                 "set windows.Livello 1",
                                 "set timers.nope.enabled true",
                                 "set danno 1e999",
                                 "set danno \"a\"b\"",
                                 "set maghi(2).hp 5 6",
                                 "set ..",
                                 "dump nope",
                                 "dump maghi(11)",
                                 "dump maghi(2).nope",
                                 "dump occupante(1,21)",
                                 "dump danno(1)",
                                 "dump maghi(",
                                 "log now",
                                 "close nowhere",
                                 "screenshot",
                                 "seed 4",
                                 "set screen.Hpbar 5",
                                 "set gruppo.valori_stat(5) 1"}) {
        // The stream is cleared for each line, so a bad line that printed anything is caught on
        // its own.
        out.str("");
        EXPECT_TRUE(runner.run_line(bad).has_value()) << bad;
        EXPECT_EQ(out.str(), "") << bad;
    }
    // No bad line changed the state or asked for a screenshot.
    EXPECT_EQ(dump_state(*program).dump(), before);
    EXPECT_TRUE(shots.empty());
}

TEST_F(RunnerTest, CommentsAndBlankLinesAreSkipped) {
    // Empty lines, spaces and lines starting with #, even indented, are skipped, and seed still
    // works after them.
    ok({"", "   ", "# seed 9 would come here", "  # indented comment", "seed 9"});
    EXPECT_EQ(ok({"dump time_ms"}), "0\n");
}

TEST_F(RunnerTest, WithoutSeedTheProgramStartsBeforeTheFirstCommand) {
    // A dump before any seed starts the program, and after that seed is refused.
    EXPECT_EQ(ok({"dump nmaghi"}), "8\n");
    EXPECT_TRUE(runner.run_line("seed 1").has_value());
}

TEST_F(RunnerTest, AdvanceRunsTheClockAndTheLogTellsWhatHappened) {
    ok({"seed 2"});
    // Start-up logs the pointer change; the second log is empty because the first one drained it.
    EXPECT_EQ(ok({"log"}),
              "[{\"t\":0,\"pointer\":\"custom\",\"file\":\"\\\\Mouse\\\\Hand.ico\"}]\n");
    EXPECT_EQ(ok({"log"}), "[]\n");
    // An advance of 0 is accepted and does nothing, so the clock stays at 250.
    ok({"advance 250", "advance 0"});
    EXPECT_EQ(ok({"dump time_ms"}), "250\n");
    // A whole day in one command, with the clock's timers switched off.
    ok({"set timers.Tastiera.enabled false", "set timers.trappo.enabled false",
        "set timers.t_magie_ranged.enabled false", "set timers.Timer1.enabled false",
        "set timers.tk.enabled false", "advance 86400000"});
    // 250 + 86400000 = 86400250. The sprite holder stays hidden, as it was loaded by the first
    // frame during the first advance.
    EXPECT_EQ(ok({"dump time_ms"}), "86400250\n");
    EXPECT_EQ(ok({"dump windows.grafica"}), "\"hidden\"\n");
}

TEST_F(RunnerTest, ClicksReachTheirScreens) {
    // A window prefix and a quoted caption pick out elements on other screens. Casuali spends
    // every point, and type keeps the text's inner double space.
    ok({"seed 2", "click gruppo.StatPiu(0)", "click gruppo.\"Casuali\"", "click gruppo.\">>>\"",
        "type gruppo.Text1(0) Mago  nuovo", "click Startmenu.\"Gioca\"", "click magia(7)",
        "click \"Passa turno\"", "screenshot /tmp/x.png"});
    EXPECT_EQ(program->gruppo.puntistat, 0);
    EXPECT_EQ(program->gruppo.Text1, "Mago  nuovo");
    // Spaces before the command are dropped and one space after the element ends the name; the
    // rest of the text, trailing spaces included, is kept.
    ok({"  type gruppo.Text1(0)  two spaces before, three after   "});
    EXPECT_EQ(program->gruppo.Text1, " two spaces before, three after   ");
    // type with no text clears the field.
    ok({"type gruppo.Text1(0)"});
    EXPECT_EQ(program->gruppo.Text1, "");
    // ">>>" saved the name that Text1 held before the later type lines.
    EXPECT_EQ(program->gruppo.membri[1].nome, "Mago 1");
    // Only the screenshot line reached the callback.
    EXPECT_EQ(shots, std::vector<std::string>{"/tmp/x.png"});
}

TEST_F(RunnerTest, ClosingEndsTheProgram) {
    ok({"seed 2"});
    EXPECT_FALSE(runner.ended());
    ok({"close gruppo"});
    // Closing one window ends the runner, and every window reads back as unloaded.
    EXPECT_TRUE(runner.ended());
    EXPECT_EQ(ok({"dump windows"}),
              "{\"Livello\":\"unloaded\",\"Startmenu\":\"unloaded\",\"gruppo\":\"unloaded\","
              "\"grafica\":\"unloaded\"}\n");
}

}  // namespace
}  // namespace zv::script
