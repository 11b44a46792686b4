/*
 * Checks each action-panel click handler on the fixture's seeded battle. It looks at the current
 * wizard's fields, the screen labels, the damage rolls and the sounds, messages and pointers the
 * platform recorded. The last test goes through a whole Program to check that each named element
 * reaches its handler.
 */
#include "actions/action_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/actions_fixture.h"
#include "battle/turns.h"
#include "screens/elements.h"
#include "screens/program.h"

namespace zv {
namespace {

using Strings = std::vector<std::string>;

class ActionPanel : public test::ActionsTest {};

struct Button {
    const char* name;
    void (*click)(Battle&);
};
// The eight panel buttons that the first test clicks in turn.
constexpr Button kButtons[] = {
    {"Picture2", Picture2_Click}, {"Picture4", Picture4_Click},   {"Picture5", Picture5_Click},
    {"Picture6", Picture6_Click}, {"Picture7", Picture7_Click},   {"Picture8", Picture8_Click},
    {"Picture9", Picture9_Click}, {"Picture10", Picture10_Click},
};

// With turno_fatto set, every button must leave the roster, the battle variables and the random
// stream untouched. It must also produce no sound, message or pointer.
TEST_F(ActionPanel, AWizardThatHasActedIsIgnoredByEveryButton) {
    w().turno_fatto = true;
    w().mp = 40;
    w().mod_spinta = true;
    for (const auto& button : kButtons) {
        const auto before = snapshot();
        const Rng rng = b.rng;
        button.click(b);
        EXPECT_EQ(snapshot(), before) << button.name;
        // A copy taken before the click must draw the same next value, which shows the handler
        // drew no random number.
        Rng untouched = rng;
        EXPECT_EQ(b.rng.next(), untouched.next()) << button.name;
    }
    EXPECT_TRUE(platform.sounds.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.pointers.empty());
}

TEST_F(ActionPanel, MeditationRestoresATenthOfTheMaximumRoundedHalfToEven) {
    struct Case {
        int mp;
        double max;
        int want;
    };
    // A tenth of the maximum is added, capped at the maximum. 20+8=28; 75+8=83 is capped to 80.
    // 21+7.5=28.5 rounds to even 28, and 22+7.5=29.5 rounds to 30.
    for (auto c : {Case{20, 80, 28}, {75, 80, 80}, {21, 75, 28}, {22, 75, 30}}) {
        mago& m = w();
        m.turno_fatto = false;
        m.mp = c.mp;
        m.MPMAX = c.max;
        m.MV = 3;
        m.attacco_magico = true;
        Picture4_Click(b);
        EXPECT_EQ(m.mp, c.want) << c.mp << "/" << c.max;
        EXPECT_TRUE(m.turno_fatto);
        EXPECT_EQ(m.ANIMA, 3);
        EXPECT_EQ(m.MV, 0);
        EXPECT_FALSE(m.attacco_magico);
        EXPECT_EQ(b.screen.Label1, std::to_string(c.want));
    }
    EXPECT_EQ(platform.sounds, Strings(4, "\\Audio\\meditare.wav"));
    EXPECT_TRUE(platform.messages.empty());
}

// Full mana still plays the sound, but it shows a message, keeps mp and leaves the action open.
TEST_F(ActionPanel, MeditationAtFullManaTellsThePlayerAndKeepsTheAction) {
    mago& m = w();
    m.mp = 80;
    m.MPMAX = 80;
    m.attacco_fisico = true;
    m.hp = 41;
    Picture4_Click(b);
    EXPECT_EQ(platform.sounds, Strings{"\\Audio\\meditare.wav"});
    EXPECT_EQ(platform.messages, Strings{"Sei gia' al max del mana!!!"});
    EXPECT_EQ(m.mp, 80);
    EXPECT_FALSE(m.turno_fatto);
    EXPECT_FALSE(m.attacco_fisico);  // the modes were cleared before the test
    EXPECT_EQ(m.ANIMA, 1);
    // Label6 not showing the new hp of 41 proves the panel was not redrawn.
    EXPECT_NE(b.screen.Label6, "41");  // no panel refresh
}

TEST_F(ActionPanel, CloseCombatArmsWithTheSwordPointerAndRollsTheBlow) {
    mago& m = w();
    m.MOD_PASSI = true;
    m.mod_spinta = true;
    m.hp = 41;
    Picture2_Click(b);
    EXPECT_TRUE(m.attacco_fisico);
    EXPECT_FALSE(m.MOD_PASSI);
    EXPECT_FALSE(m.mod_spinta);
    EXPECT_FALSE(m.turno_fatto);
    // Two pointer records are expected: the sword icon loaded, then the custom pointer used.
    EXPECT_EQ(platform.pointers, (Strings{"custom:\\Mouse\\spadaAttacco3.ico", "custom"}));
    EXPECT_EQ(b.screen.Label6, "41");
    EXPECT_TRUE(platform.sounds.empty());

    m.corpo = 3;
    // corpo 3 gives rolls 8..12, while corpo 4 with the fire staff gives 14..18; each range spans
    // five values.
    EXPECT_EQ(damage_rolls([&] { Picture2_Click(b); }), range(8, 12));
    m.corpo = 4;
    m.bastonefuoco = true;
    EXPECT_EQ(damage_rolls([&] { Picture2_Click(b); }), range(14, 18));
}

TEST_F(ActionPanel, BasicMagicAttackNeedsTenManaAndPaysNothingYet) {
    mago& m = w();
    m.mente = 3;
    m.mente_temp = 2;
    // At 9 mana, one short of 10, the click changes nothing.
    m.mp = 9;
    m.mod_spinta = true;
    const auto before = snapshot();
    Picture8_Click(b);
    EXPECT_EQ(snapshot(), before);

    m.mp = 10;
    Picture8_Click(b);
    EXPECT_TRUE(m.attacco_magico);
    EXPECT_FALSE(m.mod_spinta);
    EXPECT_FALSE(m.turno_fatto);
    EXPECT_EQ(b.GFX, 1);
    EXPECT_EQ(m.mp, 10);
    EXPECT_TRUE(platform.sounds.empty());
    // With mente 3 and mente_temp 2 the basic attack rolls 15..19, and mana is only armed, not
    // paid.
    EXPECT_EQ(damage_rolls([&] { Picture8_Click(b); }), range(15, 19));
}

TEST_F(ActionPanel, DefensiveStanceSetsALastingBonusOfFive) {
    mago& m = w();
    m.difesa_fisica = 3;
    m.MV = 2;
    m.mod_spinta = true;
    // Two stances in a row show that the bonus is set to 5, not added. The defence label stays
    // 3+5=8.
    for (int turn = 0; turn < 2; ++turn) {
        Picture5_Click(b);
        EXPECT_EQ(m.difesa_fisica_temp, 5);
        EXPECT_TRUE(m.parata);
        EXPECT_TRUE(m.turno_fatto);
        EXPECT_EQ(m.ANIMA, 4);
        EXPECT_EQ(m.MV, 0);
        EXPECT_EQ(b.screen.label_difesa_fisica, "8");
        Command1_Click(b);
    }
    EXPECT_FALSE(m.mod_spinta);
    EXPECT_EQ(m.difesa_fisica_temp, 5);
    EXPECT_EQ(platform.sounds, (Strings{"\\Audio\\parata-forse.wav", "\\Audio\\seleziona.wav",
                                        "\\Audio\\parata-forse.wav", "\\Audio\\seleziona.wav"}));
}

TEST_F(ActionPanel, PushOnlyArmsTheMode) {
    mago& m = w();
    m.attacco_fisico = true;
    m.hp = 41;
    Picture6_Click(b);
    EXPECT_TRUE(m.mod_spinta);
    EXPECT_FALSE(m.attacco_fisico);
    EXPECT_FALSE(m.turno_fatto);
    EXPECT_NE(b.screen.Label6, "41");
    EXPECT_TRUE(platform.sounds.empty());
}

// 1.5 plus one point per click gives 3.5. regola_scatto ends the action only once MV reaches 0,
// and it keeps doing so in the next turn.
TEST_F(ActionPanel, DashAddsAPointPerClickAndEndsTheActionWhenMovementRunsOut) {
    mago& m = w();
    m.MOD_PASSI = true;
    m.MV = 1.5;
    Picture7_Click(b);
    Picture7_Click(b);
    EXPECT_EQ(m.MV, 3.5);
    EXPECT_TRUE(m.scatto);
    EXPECT_TRUE(m.MOD_PASSI);  // the walk stays armed
    regola_scatto(b);
    EXPECT_FALSE(m.turno_fatto);
    m.MV = 0;
    regola_scatto(b);
    EXPECT_TRUE(m.turno_fatto);
    // In a later turn the rule still applies.
    Command1_Click(b);
    EXPECT_TRUE(m.scatto);
    m.MV = 0;
    regola_scatto(b);
    EXPECT_TRUE(m.turno_fatto);
}

// 5 less 10 leaves -5 on the label, while the mana bar shows 0.
TEST_F(ActionPanel, ShieldCostsTenEvenIntoDebtAndKeepsArmedModes) {
    mago& m = w();
    m.mp = 5;
    m.mod_spinta = true;
    m.MV = 4;
    Picture9_Click(b);
    EXPECT_TRUE(m.scudomagico);
    EXPECT_TRUE(m.mod_spinta);
    EXPECT_TRUE(m.turno_fatto);
    EXPECT_EQ(m.mp, -5);
    EXPECT_EQ(m.ANIMA, 4);
    EXPECT_EQ(m.MV, 0);
    EXPECT_EQ(b.screen.Label1, "-5");
    EXPECT_EQ(b.screen.MpBar.shown(), 0);
    EXPECT_EQ(platform.sounds, Strings{"\\Audio\\MENU2.wav"});
}

// Two charges give mente_temp 2, so the basic attack then rolls 15..19, as when mente_temp 2 is
// set directly.
TEST_F(ActionPanel, EveryChargeRaisesEveryLaterSpell) {
    mago& m = w();
    m.mente = 3;
    m.MV = 4;
    m.hp = 41;
    for (int turn = 0; turn < 2; ++turn) {
        m.parata = true;
        Picture10_Click(b);
        EXPECT_FALSE(m.parata);
        EXPECT_TRUE(m.turno_fatto);
        EXPECT_EQ(m.ANIMA, 5);
        Command1_Click(b);
    }
    EXPECT_EQ(m.mente_temp, 2);
    EXPECT_EQ(m.MV, 4);                // the charge leaves movement alone
    EXPECT_NE(b.screen.Label6, "41");  // and does not refresh the panel
    EXPECT_EQ(platform.sounds[0], "\\Audio\\Scudo Magico.Wav");
    EXPECT_EQ(damage_rolls([&] { Picture8_Click(b); }), range(15, 19));
}

// Each case gets a fresh Program seeded with 3 and 60 mana, enough for every threshold tried. It
// clicks the element by name and index, where -1 marks the unindexed pictures, then checks one
// field that only that handler sets.
TEST(PanelClicks, TheProgramRoutesEachElementToItsHandler) {
    struct Case {
        const char* name;
        int index;
        bool (*done)(const mago&, const Battle&);
    };
    const Case cases[] = {
        {"Picture2", -1, [](const mago& m, const Battle&) { return m.attacco_fisico; }},
        {"Picture4", -1, [](const mago& m, const Battle&) { return m.ANIMA == 3; }},
        {"Picture5", -1, [](const mago& m, const Battle&) { return m.parata; }},
        {"Picture6", -1, [](const mago& m, const Battle&) { return m.mod_spinta; }},
        {"Picture7", -1, [](const mago& m, const Battle&) { return m.scatto; }},
        {"Picture8", -1, [](const mago&, const Battle& b) { return b.GFX == 1; }},
        {"Picture9", -1, [](const mago& m, const Battle&) { return m.scudomagico; }},
        {"Picture10", -1, [](const mago& m, const Battle&) { return m.mente_temp == 1; }},
        {"magia", 0, [](const mago&, const Battle& b) { return b.GFX == 2; }},
        {"magia", 1, [](const mago& m, const Battle&) { return m.bastonefuoco; }},
        {"magia", 4, [](const mago& m, const Battle&) { return m.teletrasporto; }},
        {"magia", 6, [](const mago&, const Battle& b) { return b.GFX == 3; }},
        {"magia", 7, [](const mago& m, const Battle&) { return m.pelle_pietra; }},
        {"magia", 8, [](const mago& m, const Battle&) { return m.evocazione; }},
    };
    for (const auto& c : cases) {
        test::RecordingPlatform platform;
        Program program(platform);
        program.start(3);
        program.battle.current().mp = 60;
        // find_element is dereferenced, so every listed name and index must exist in the battle
        // window.
        program.click(*find_element(Window::Livello, c.name, c.index));
        EXPECT_TRUE(c.done(program.battle.current(), program.battle)) << c.name << c.index;
    }
}

}  // namespace
}  // namespace zv
