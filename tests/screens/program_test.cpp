/*
 * Tests of Program on a recording platform. They start it with a seed and check which windows
 * load, what the battle panel and party screen show, and how advance_to runs the battle's timers.
 * They also cover how elements found by name, index or caption route clicks to their screens, and
 * how closing any window ends the run. Most tests call start first, and each gets a fresh fixture,
 * so no state carries between them.
 */
#include "screens/program.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actions/panel_refresh.h"
#include "screens/elements.h"
#include "support/recording_platform.h"

namespace zv {
namespace {

// platform is declared before program because members are built in declaration order and Program
// is given the platform at construction.
class ProgramTest : public ::testing::Test {
  protected:
    test::RecordingPlatform platform;
    Program program{platform};
};

TEST_F(ProgramTest, StartUpShowsTheBattleAndLoadsTheOthersHidden) {
    // Before start no window has been loaded, not even the battle.
    EXPECT_EQ(program.state(Window::Livello), WindowState::Unloaded);
    program.start(5);
    EXPECT_EQ(program.state(Window::Livello), WindowState::Visible);
    EXPECT_EQ(program.state(Window::Startmenu), WindowState::Hidden);
    EXPECT_EQ(program.state(Window::gruppo), WindowState::Hidden);
    // The sprite holder is not loaded by start itself; it loads only when something first asks for
    // a sprite.
    EXPECT_EQ(program.state(Window::grafica), WindowState::Unloaded);
    // The party screen's load step has run.
    EXPECT_EQ(program.gruppo.puntistat, 10);
    EXPECT_EQ(program.gruppo.lab_hp, "95");
    EXPECT_EQ(program.gruppo.PuntiLabel, "10");
    // The hand pointer is loaded and shown.
    EXPECT_EQ(platform.pointers, (std::vector<std::string>{"custom:\\Mouse\\Hand.ico", "custom"}));
    EXPECT_TRUE(program.battle.screen.pointer_custom);
    // The panel shows wizard 1, a fire wizard, with the icons of its school.
    const LivelloScreen& s = program.battle.screen;
    EXPECT_EQ(s.Label5, "Kasp");
    EXPECT_EQ(s.label_tipo_mago, "Mago del fuoco");
    EXPECT_EQ(s.Label6, "100");
    EXPECT_EQ(s.Label1, "80");
    EXPECT_EQ(s.Label4, "80");
    EXPECT_EQ(s.label_difesa_fisica, "3");
    EXPECT_EQ(s.MpBar.max, 80);
    EXPECT_EQ(s.MpBar.value, 80);
    // A fire wizard shows spell icons 0 to 2 only; the other nine stay hidden.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(s.magia_visible[k], k < 3) << k;
    // The first frame takes the first sprite, which loads the sprite holder.
    program.advance_to(9);
    EXPECT_EQ(program.state(Window::grafica), WindowState::Unloaded);
    program.advance_to(10);
    EXPECT_EQ(program.state(Window::grafica), WindowState::Hidden);
}

TEST_F(ProgramTest, APressThatComposesAPortraitLoadsTheSpriteHolder) {
    program.start(4);
    const mago& w = program.battle.maghi[3];
    // Cells are 32 pixels and 1-based, so the centre of column POSX lies at 32*(POSX-1)+16; column
    // 3, for instance, gives 80.
    program.p_mousedown(32 * (w.POSX - 1) + 16, 32 * (w.POSY - 1) + 16);
    ASSERT_EQ(program.battle.indice, 3);
    EXPECT_EQ(program.state(Window::grafica), WindowState::Hidden);
}

TEST_F(ProgramTest, ClosingAnyWindowEndsTheProgram) {
    // Each window gets its own platform and program, so a close in one pass cannot end the next.
    for (Window w : {Window::Livello, Window::Startmenu, Window::gruppo, Window::grafica}) {
        test::RecordingPlatform p;
        Program prog(p);
        prog.start(1);
        EXPECT_FALSE(prog.ended());
        prog.close(w);
        EXPECT_TRUE(prog.ended()) << window_name(w);
    }
}

TEST_F(ProgramTest, PlayMakesTheBattleVisibleAndHidesTheMenu) {
    program.start(1);
    program.click(*find_element_by_caption(Window::Startmenu, "Gioca"));
    EXPECT_EQ(program.state(Window::Livello), WindowState::Visible);
    EXPECT_EQ(program.state(Window::Startmenu), WindowState::Hidden);
}

TEST_F(ProgramTest, EachPartyButtonActsOnItsOwnStatistic) {
    program.start(1);
    Gruppo& g = program.gruppo;
    const auto click = [&](std::string_view name, int index) {
        program.click(*find_element(Window::gruppo, name, index));
    };
    // Two raises on stat 3 and one on stat 1 leave StatV at 1,2,1,3,1. Taking one back from stat 3
    // gives 2 and leaves 10-3+1 = 8 points.
    click("StatPiu", 3);
    click("StatPiu", 3);
    click("StatPiu", 1);
    EXPECT_EQ(g.StatV, (std::array<std::string, 5>{"1", "2", "1", "3", "1"}));
    click("StatMeno", 3);
    EXPECT_EQ(g.StatV[3], "2");
    EXPECT_EQ(g.PuntiLabel, "8");
    click("Command1", -1);  // "Resetta STAT"
    EXPECT_EQ(g.PuntiLabel, "10");
    EXPECT_EQ(g.StatV, (std::array<std::string, 5>{"1", "1", "1", "1", "1"}));
}

TEST_F(ProgramTest, ElementsAreFoundByNameIndexOrCaption) {
    EXPECT_NE(find_element(Window::Livello, "magia", 7), nullptr);
    // The magia array runs from 0 to 11, so 12 and -1 both find nothing.
    EXPECT_EQ(find_element(Window::Livello, "magia", 12), nullptr);
    EXPECT_EQ(find_element(Window::Livello, "magia", -1), nullptr);
    EXPECT_EQ(find_element_by_caption(Window::Livello, "Passa turno")->name, "Command1");
    EXPECT_EQ(find_element_by_caption(Window::gruppo, ">>>")->name, "Command4");
    // Captions are searched only within the window given, and "Gioca" is on the start menu.
    EXPECT_EQ(find_element_by_caption(Window::Livello, "Gioca"), nullptr);
}

TEST_F(ProgramTest, PanelRefreshShowsTheCurrentWizard) {
    program.start(3);
    Battle& b = program.battle;
    mago& w = b.maghi[3];
    // indice is set by hand, so the two refresh calls below are what bring the panel round to
    // wizard 3.
    b.indice = 3;
    w.hp = -3;
    w.mp = -5;
    w.difesa_fisica_temp = 5;
    aggiorna_menu(b);
    magie_possibili(b);
    // aggiorna_menu writes the label from the raw hp before clamping it to 0; the bar then shows
    // the clamped value.
    EXPECT_EQ(b.screen.Label6, "-3");  // shown before the clamp
    EXPECT_EQ(w.hp, 0);
    EXPECT_EQ(b.screen.Hpbar.shown(), 0);
    EXPECT_EQ(b.screen.Label1, "-5");
    EXPECT_EQ(b.screen.MpBar.shown(), 0);  // the bar cannot go below 0
    // The defence label includes the temporary bonus: 5 of the 8 shown comes from
    // difesa_fisica_temp.
    EXPECT_EQ(b.screen.label_difesa_fisica, "8");
    EXPECT_EQ(b.screen.label_tipo_mago, "Mago della terra");
    EXPECT_EQ(b.screen.Label5, "Ossik");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(b.screen.magia_visible[k], k >= 6 && k <= 8) << k;
    // With a class outside every school, aggiorna_menu leaves the old caption in place and
    // magie_possibili hides all twelve icons.
    w.classe = 7;  // no school: the caption stays, no icon is shown
    aggiorna_menu(b);
    magie_possibili(b);
    EXPECT_EQ(b.screen.label_tipo_mago, "Mago della terra");
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(b.screen.magia_visible[k]);
}

TEST_F(ProgramTest, TimersDriveTheBattle) {
    program.start(8);
    Battle& b = program.battle;
    mago& doomed = b.maghi[2];
    mago& trapped = b.maghi[6];
    doomed.hp = 0;
    // A trap is laid under wizard 6 so that the first tick springs it.
    b.trappole(trapped.POSX, trapped.POSY) = 1;
    const double x = trapped.POSX, y = trapped.POSY;
    program.advance_to(10);
    // The first main tick: the trap strikes, the dead fall, a frame is drawn.
    EXPECT_FALSE(doomed.vivo);
    EXPECT_TRUE(trapped.ferito_trappola);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"\\Audio\\caduta.Wav"});
    EXPECT_EQ(platform.calls.front().op, "clear");
    EXPECT_EQ(platform.calls.back().op, "show");
    // Later deadlines run in time order: smoke and the rising damage number by 60 ms, the trap
    // animation step by 200 ms, and the end of the trap's effect by 1010 ms.
    program.advance_to(60);
    EXPECT_EQ(b.fumi[1].colore, 5);  // the smoke has moved
    EXPECT_EQ(b.dannoy, -1);         // the damage number rises
    program.advance_to(200);
    EXPECT_EQ(b.animazione_trappole, 1);
    EXPECT_EQ(b.klj, 3);
    program.advance_to(1010);
    EXPECT_FALSE(b.blittarosso);
    EXPECT_FALSE(trapped.ferito_trappola);
    // The wizard freed from the trap ends one cell away across or down, never diagonally, and the
    // occupancy grid follows it.
    EXPECT_EQ(std::abs(trapped.POSX - x) + std::abs(trapped.POSY - y), 1);
    EXPECT_EQ(b.occupante(trapped.POSX, trapped.POSY), 6);
}

TEST_F(ProgramTest, PassaTurnoPassesTheTurn) {
    program.start(2);
    program.battle.maghi[3].turno_fatto = true;
    program.click(*find_element_by_caption(Window::Livello, "Passa turno"));
    EXPECT_EQ(program.battle.turno, 1);
    EXPECT_FALSE(program.battle.maghi[3].turno_fatto);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"\\Audio\\seleziona.wav"});
}

TEST_F(ProgramTest, PartyScreenStatistics) {
    program.start(1);
    Gruppo& g = program.gruppo;
    // Each raise of stat 0 adds 10 hp (95 to 115). Raising stat 3 adds 5 hp and lifts physical
    // defence, leaving 10-3 = 7 points.
    g.StatPiu_Click(0);
    g.StatPiu_Click(0);
    EXPECT_EQ(g.hp, 115);
    g.StatPiu_Click(3);
    EXPECT_EQ(g.hp, 120);
    EXPECT_EQ(g.dif_fis, 8);
    EXPECT_EQ(g.PuntiLabel, "7");
    // Lowering a stat already at 1 does nothing and refunds no point.
    g.StatMeno_Click(4);  // already at 1
    EXPECT_EQ(g.puntistat, 7);
    // The random split spends every remaining point, drawing from the battle's generator.
    g.Casuali_Click(program.battle.rng);
    EXPECT_EQ(g.puntistat, 0);
    double sum = 0;
    for (double v : g.valori_stat) sum += v;
    EXPECT_TRUE(sum >= 9 && sum <= 15);
    g.Text1 = "Zed";
    // Avanti stores the typed name and the current hp as the next member's name and HPMAX.
    g.Avanti_Click();
    EXPECT_EQ(g.membri[1].nome, "Zed");
    EXPECT_EQ(g.membri[1].HPMAX, g.hp);
    // Resetta gives back all 10 points and restores the starting mana label.
    g.Resetta_Click();
    EXPECT_EQ(g.puntistat, 10);
    EXPECT_EQ(g.lab_mp, "45");
}

}  // namespace
}  // namespace zv
