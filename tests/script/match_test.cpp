// Whole matches on the runner: sides, refusals, wizards going out, the result,
// the event log and the battle log.
#include <gtest/gtest.h>

#include <string>

#include "battle/board_move.h"
#include "commands/script_text.h"
#include "script/runner_fixture.h"

namespace zv::script {
namespace {

// Helpers for whole matches. Slots run from 1 to 8, and every command goes through ok(), so a
// failed line fails the test.
class MatchTest : public RunnerTest {
  protected:
    Battle& b() { return program->battle; }
    mago& w(int slot) { return b().maghi[slot]; }

    // The first living wizard of a team that stands on the shown board.
    int first_of(int team) {
        // Returns 0 when no wizard of the team is left on the board.
        for (int i = 1; i <= 8; ++i)
            if (w(i).GIOCATORE == team && !is_out(w(i))) return i;
        return 0;
    }
    // A press on the middle of a wizard's cell.
    std::string press_on(int slot, std::string_view extra = "") {
        // The press lands at 32*c-16, the centre of a 1-based cell; column 15, for instance, gives
        // 464.
        const Cell c = cell_of(w(slot));
        return "press " + number_text(32.0 * c.c - 16) + " " + number_text(32.0 * c.r - 16) +
               std::string(extra);
    }
    std::string press_cell(Cell c) {
        return "press " + number_text(32.0 * c.c - 16) + " " + number_text(32.0 * c.r - 16);
    }
    // Puts a wizard on a cell, as `set` would, clearing whatever lay there.
    void place(int slot, Cell to) {
        // Trap, pit and bonus are cleared before the move, so landing on the cell triggers
        // nothing.
        b().trappole(to.c, to.r) = 0;
        b().fossi(to.c, to.r) = 0;
        b().bonus_cella(to.c, to.r) = 0;
        move_wizard(b(), w(slot), cell_of(w(slot)), to);
    }
    // Leaves only `slot` standing of its team: the others fall at the next tick.
    void fell_team_but(int slot) {
        // Setting hp to 0 is not enough on its own; the 10 ms advance runs the first main tick,
        // where the dead fall.
        for (int i = 1; i <= 8; ++i)
            if (i != slot && w(i).GIOCATORE == w(slot).GIOCATORE) w(i).hp = 0;
        ok({"advance 10"});
    }
    // log empties the event list as it prints, so each call returns only what happened since the
    // previous one.
    std::string log() { return ok({"log"}); }
    std::string dump(std::string_view path) { return ok({"dump " + std::string(path)}); }
    bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(MatchTest, WithoutTheRulesTheDumpSaysOffAndARightPressActsAsALeftOne) {
    ok({"seed 5"});
    // Until "match" is run the rules are off, so an enemy can be selected and a right press
    // behaves like a left one.
    EXPECT_EQ(dump("match"), "{\"on\":false,\"side\":1,\"result\":\"playing\"}\n");
    const int enemy = first_of(2);
    ok({press_on(enemy, " right")});
    EXPECT_TRUE(w(enemy).SELEZIONATO);
    EXPECT_TRUE(w(enemy).MOD_PASSI);
}

TEST_F(MatchTest, OnlyTheSideToPlaySelectsAndPassingHandsTheTurnOver) {
    // The trailing log drains the start-up events, so the checks below see only their own entries.
    ok({"seed 5", "match", "log"});
    EXPECT_EQ(dump("match"), "{\"on\":true,\"side\":1,\"result\":\"playing\"}\n");
    const int mine = first_of(1), theirs = first_of(2);

    const std::string before = ok({"dump"});
    const std::string refused = press_on(theirs);
    ok({refused});
    // A refused press leaves the whole dump unchanged and is logged with its command text at t 0.
    EXPECT_EQ(ok({"dump"}), before) << "a refused press changes nothing";
    EXPECT_EQ(log(), "[{\"t\":0,\"refused\":\"" + refused + "\"}]\n");

    // Picture2 arms the strike; passing the turn must clear both the selection and the armed
    // strike.
    ok({press_on(mine), "click Picture2"});  // the strike stays armed over the pass
    EXPECT_TRUE(w(mine).attacco_fisico);
    ok({"click \"Passa turno\""});
    EXPECT_EQ(dump("match.side"), "2\n");
    EXPECT_FALSE(w(mine).SELEZIONATO);
    EXPECT_FALSE(w(mine).attacco_fisico);
    log();

    // The current wizard is still team 1's: its actions are not team 2's to use.
    ok({"click Picture4", press_on(mine)});
    EXPECT_EQ(log(), "[{\"t\":0,\"refused\":\"click Picture4\"},{\"t\":0,\"refused\":\"" +
                         press_on(mine) + "\"}]\n");
    ok({press_on(theirs)});
    EXPECT_TRUE(w(theirs).SELEZIONATO);
    ok({"click \"Passa turno\""});
    EXPECT_EQ(dump("match.side"), "1\n");
    EXPECT_TRUE(has(italian(program->match.log.back()), "tocca alla squadra 1"));
    // A second "match" is an error, and its text is returned rather than printed.
    EXPECT_EQ(runner.run_line("match"), "match is allowed only once");
}

TEST_F(MatchTest, EscapeAndARightPressCancelAnArmedAction) {
    ok({"seed 5", "match"});
    const int mine = first_of(1);
    // Each pass re-arms the push with Picture6 and cancels it. Cancelling returns the wizard to
    // walking, still selected.
    for (const char* cancel : {"key Escape", "press 300 300 right"}) {
        ok({press_on(mine), "click Picture6"});
        ASSERT_TRUE(w(mine).mod_spinta);
        ASSERT_FALSE(w(mine).MOD_PASSI);
        ok({cancel});
        EXPECT_FALSE(w(mine).mod_spinta) << cancel;
        EXPECT_TRUE(w(mine).MOD_PASSI) << cancel;
        EXPECT_TRUE(w(mine).SELEZIONATO) << cancel;
    }
    // A key the game does not use changes nothing.
    const std::string before = ok({"dump"});
    ok({"key Z", "key Ctrl+Shift+F5"});
    EXPECT_EQ(ok({"dump"}), before);
}

TEST_F(MatchTest, CtrlZTakesBackAPlainWalkWhileItsWizardHasDoneNothingSince) {
    ok({"seed 5", "match"});
    const int mine = first_of(1);
    // The wizard is placed at (8,6) and the cells around it are cleared, so both steps below are
    // plain walks.
    place(mine, {8, 6});
    const Cell start = cell_of(w(mine));
    for (Cell c : {Cell{8, 7}, Cell{9, 7}, Cell{8, 8}, Cell{9, 8}}) {
        b().occupante(c.c, c.r) = 0;
        b().trappole(c.c, c.r) = 0;
        b().fossi(c.c, c.r) = 0;
        b().bonus_cella(c.c, c.r) = 0;
    }
    ok({press_on(mine), press_cell({8, 7}), press_cell({9, 8})});
    ASSERT_EQ(cell_of(w(mine)).c, 9);
    // The straight step costs 1 and the diagonal step costs sqrt 2, so MV drops from 4 to about
    // 1.586.
    ASSERT_NEAR(w(mine).MV, 4 - 1 - std::sqrt(2.0), 1e-9);
    // Each Ctrl+Z takes back one step and its cost: MV goes to 3, then to 4. A third has nothing
    // left to undo.
    ok({"key Ctrl+Z"});
    EXPECT_EQ(cell_of(w(mine)).r, 7);
    EXPECT_EQ(w(mine).MV, 3);
    EXPECT_EQ(b().occupante(9, 8), 0);
    ok({"key Ctrl+Z"});
    EXPECT_EQ(cell_of(w(mine)).r, start.r);
    EXPECT_EQ(w(mine).MV, 4);
    ok({"key Ctrl+Z"});
    EXPECT_EQ(cell_of(w(mine)).r, start.r) << "nothing left to take back";

    // Once the wizard has acted, its walk stays.
    ok({press_cell({8, 7}), "click Picture5"});
    ASSERT_TRUE(w(mine).turno_fatto);
    ok({"key Ctrl+Z"});
    EXPECT_EQ(cell_of(w(mine)).r, 7);

    // A walk onto a trap cannot be taken back either.
    ok({"click \"Passa turno\"", "click \"Passa turno\"", press_on(mine)});
    b().trappole(8, 8) = 1;
    ok({press_cell({8, 8}), "key Ctrl+Z"});
    EXPECT_EQ(cell_of(w(mine)).r, 8);
}

TEST_F(MatchTest, ARingOutIsAnnouncedAndWinsTheMatch) {
    ok({"seed 5", "match"});
    const int pusher = first_of(1), last = first_of(2);
    // The fallen teammates are logged as out at the tick where they fall.
    fell_team_but(last);
    const std::string fallen = log();
    for (int i = 1; i <= 8; ++i) {
        if (i != last && w(i).GIOCATORE == 2) {
            EXPECT_TRUE(has(fallen, "\"out\":" + std::to_string(i))) << fallen;
        }
    }
    EXPECT_EQ(dump("match.result"), "\"playing\"\n");

    // The two stand side by side on row 9, so a push moves the defender from column 15 to 16. The
    // match counts that as out even though the wizard stays alive.
    place(last, {15, 9});
    place(pusher, {14, 9});
    ok({press_on(pusher), "click Picture6", press_on(last)});
    EXPECT_EQ(w(last).POSX, 16);
    EXPECT_TRUE(w(last).vivo) << "the rules of the push are unchanged";
    const std::string ring_out = log();
    // The clock stands at 10 ms after fell_team_but's advance, so the events are stamped t 10.
    EXPECT_TRUE(has(ring_out, "{\"t\":10,\"out\":" + std::to_string(last) + "}")) << ring_out;
    EXPECT_TRUE(has(ring_out, "\"sound\":\"\\\\Audio\\\\caduta.Wav\"")) << ring_out;
    EXPECT_TRUE(has(ring_out,
                    "{\"t\":10,\"result\":\"team 1\"},{\"t\":10,\"message\":\"Vince la "
                    "squadra 1!\"}"))
        << ring_out;
    EXPECT_EQ(dump("match"), "{\"on\":true,\"side\":1,\"result\":\"team 1\"}\n");
    ASSERT_FALSE(program->match.cues.empty());
    // The last cue records the cell the wizard was pushed from, and marks it as not dead.
    EXPECT_EQ(program->match.cues.back().cell.c, 15);
    EXPECT_FALSE(program->match.cues.back().dead);

    // The board takes nothing more.
    const std::string before = ok({"dump"});
    ok({press_on(pusher), "click \"Passa turno\"", "key Escape"});
    EXPECT_EQ(ok({"dump"}), before);
    EXPECT_EQ(log(), "[{\"t\":10,\"refused\":\"" + press_on(pusher) +
                         "\"},{\"t\":10,\"refused\":\"click \\\"Passa turno\\\"\"},{\"t\":10,"
                         "\"refused\":\"key Escape\"}]\n");
    const auto& lines = program->match.log;
    // The log's last two lines are the ring-out announcement and then the winner.
    EXPECT_TRUE(has(italian(lines[lines.size() - 2]), "è fuori dal campo"));
    EXPECT_EQ(italian(lines.back()), "Vince la squadra 1!");
}

TEST_F(MatchTest, BothSidesGoingOutAtOnceIsADraw) {
    ok({"seed 5", "match"});
    const int one = first_of(1), two = first_of(2);
    // Each fell_team_but advances 10 ms, so the clock is at 20 when the traps are set and reaches
    // 30 at the tick where both last wizards, at 1 hp, are hit together.
    fell_team_but(one);
    fell_team_but(two);
    log();
    place(one, {4, 6});
    place(two, {10, 12});
    w(one).hp = 1;
    w(two).hp = 1;
    b().trappole(4, 6) = 1;
    b().trappole(10, 12) = 1;
    ok({"advance 10"});
    const std::string end = log();
    EXPECT_TRUE(has(end, "\"result\":\"draw\"},{\"t\":30,\"message\":\"Pareggio!\"}")) << end;
    EXPECT_EQ(dump("match.result"), "\"draw\"\n");
    const auto& lines = program->match.log;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
        return has(italian(l), "cade in una trappola");
    }));
    EXPECT_EQ(italian(lines.back()), "Pareggio!");
}

TEST_F(MatchTest, TheComputerPlaysBothSidesToAWinner) {
    ok({"seed 11", "match", "log"});
    std::string events;
    int turns = 0;
    // Turns are capped at 200. While the match is undecided, every "computer" command must hand
    // the turn to the other side, 3 - side.
    for (; turns < 200 && program->match.result == MatchResult::playing; ++turns) {
        const int side = program->match.side;
        ok({"computer " + std::to_string(side)});
        events += log();
        if (program->match.result == MatchResult::playing) {
            EXPECT_EQ(program->match.side, 3 - side) << "turn " << turns;
        }
    }
    ASSERT_NE(program->match.result, MatchResult::playing) << "no winner in " << turns << " turns";
    EXPECT_FALSE(has(events, "refused")) << "the computer commands its own side only";
    // Every wizard of the losing team must be marked out and appear in the events, and the log
    // must end with the result's text.
    const int loser = program->match.result == MatchResult::team1 ? 2 : 1;
    for (int i = 1; i <= 8; ++i) {
        if (w(i).GIOCATORE != loser) continue;
        EXPECT_TRUE(program->match.out[i]) << i;
        EXPECT_TRUE(has(events, "\"out\":" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(has(events, "\"result\":\"" + std::string(result_name(program->match.result))));
    const auto& lines = program->match.log;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const LogLine& l) { return has(italian(l), " colpisce "); }));
    EXPECT_EQ(italian(lines.back()), match_text::result(program->match.result));
}

}  // namespace
}  // namespace zv::script
