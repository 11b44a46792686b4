/*
 * Checks magia_Click for the current wizard across icon indices 0–11. It covers the refusals below
 * ten mana or after acting, and the sea icons 9–11 that do nothing. It also covers the projectile
 * spells, the fire sword, teleport, stone skin and summoning, each with its mana threshold and
 * what it costs.
 */
#include "actions/spell_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_panel.h"
#include "actions/actions_fixture.h"
#include "battle/turns.h"

namespace zv {
namespace {

using Strings = std::vector<std::string>;

class SpellBook : public test::ActionsTest {};

TEST_F(SpellBook, NoSpellWithoutTenManaOrAfterTheAction) {
    struct Case {
        int mp;
        bool acted;
    };
    // Two refusals: 9 mana before acting, and 80 mana after acting. All twelve icons must leave
    // the snapshot unchanged in both.
    for (auto c : {Case{9, false}, {80, true}}) {
        w().mp = c.mp;
        w().turno_fatto = c.acted;
        w().mod_spinta = true;
        for (int index = 0; index < 12; ++index) {
            const auto before = snapshot();
            magia_Click(b, index);
            EXPECT_EQ(snapshot(), before) << "icon " << index << " mp " << c.mp;
        }
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(SpellBook, SeaIconsCastNothing) {
    w().mp = 80;
    for (int index : {9, 10, 11}) {
        const auto before = snapshot();
        magia_Click(b, index);
        EXPECT_EQ(snapshot(), before) << index;
    }
}

TEST_F(SpellBook, ProjectileSpellsArmTheirKindAndRollWhenArmed) {
    struct Case {
        int index;
        int kind;
        double lo;
    };
    mago& m = w();
    m.mente = 3;
    m.mente_temp = 2;
    // With mente 3 and mente_temp 2, icon 0 arms kind 2 and rolls 20..24. Icons 5 and 6 arm kind 3
    // and roll 17..21. mp stays 10 in every case.
    for (auto c : {Case{0, 2, 20}, {5, 3, 17}, {6, 3, 17}}) {
        m.mp = 10;
        m.attacco_fisico = true;
        b.GFX = 0;
        magia_Click(b, c.index);
        EXPECT_TRUE(m.attacco_magico) << c.index;
        EXPECT_FALSE(m.attacco_fisico) << c.index;
        EXPECT_FALSE(m.turno_fatto) << c.index;
        EXPECT_EQ(b.GFX, c.kind) << c.index;
        EXPECT_EQ(m.mp, 10) << c.index;  // paid at the impact
        EXPECT_EQ(damage_rolls([&] { magia_Click(b, c.index); }), range(c.lo, c.lo + 4)) << c.index;
    }
    EXPECT_TRUE(platform.sounds.empty());
}

// Each cast costs 10 and adds one to corpo: two casts take corpo from 3 to 5 and mp from 30 to 10.
TEST_F(SpellBook, FireSwordGrowsWithEveryCastAndArmsTheStaff) {
    mago& m = w();
    m.corpo = 3;
    m.mp = 30;
    m.attacco_magico = true;
    for (int turn = 0; turn < 2; ++turn) {
        magia_Click(b, 1);
        EXPECT_TRUE(m.turno_fatto);
        Command1_Click(b);
    }
    EXPECT_TRUE(m.bastonefuoco);
    EXPECT_FALSE(m.attacco_magico);
    EXPECT_EQ(m.corpo, 5);
    EXPECT_EQ(m.mp, 10);
    EXPECT_EQ(b.screen.Label1, "10");
    EXPECT_EQ(platform.sounds[0], "\\Audio\\frecciafuoco.wav");
    // The strike bonus stays 5 however often the sword was cast.
    EXPECT_EQ(damage_rolls([&] { Picture2_Click(b); }), range(15, 19));
}

TEST_F(SpellBook, TeleportNeedsFiftyManaAndKeepsArmedModes) {
    mago& m = w();
    // Icons 2, 3 and 4 all teleport. 49 mana is refused, while 50 gives 100 movement at no cost
    // and leaves the armed modes set.
    for (int index : {2, 3, 4}) {
        m.teletrasporto = false;
        m.MV = 4;
        m.mp = 49;
        magia_Click(b, index);
        EXPECT_FALSE(m.teletrasporto) << index;
        EXPECT_EQ(m.MV, 4) << index;

        m.mp = 50;
        m.mod_spinta = true;
        m.attacco_fisico = true;
        magia_Click(b, index);
        EXPECT_TRUE(m.teletrasporto) << index;
        EXPECT_EQ(m.MV, 100) << index;
        EXPECT_EQ(m.mp, 50) << index;
        EXPECT_TRUE(m.mod_spinta) << index;
        EXPECT_TRUE(m.attacco_fisico) << index;
        EXPECT_FALSE(m.turno_fatto) << index;
    }
    EXPECT_TRUE(platform.sounds.empty());
}

// Stone skin at 15 mana only shows the message; the snapshot stays equal.
TEST_F(SpellBook, StoneSkinWithTooLittleManaSaysSoAndCastsNothing) {
    mago& m = w();
    m.mp = 15;
    m.attacco_fisico = true;
    const auto before = snapshot();
    magia_Click(b, 7);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(platform.messages, Strings{"Non hai abbastanza mana!!!"});
    EXPECT_TRUE(platform.sounds.empty());
}

// At exactly 20 mana, stone skin spends it all and records 20 as manausato. It sets mente_temp to
// 1 and keeps the stance's defence bonus of 5, so the defence label shows 8.
TEST_F(SpellBook, StoneSkinHardensTheWizardAndShowsTheManaSpent) {
    mago& m = w();
    m.mp = 20;
    m.difesa_fisica = 3;
    m.mod_spinta = true;
    Picture5_Click(b);  // a stance first: the bonus stays 5
    Command1_Click(b);
    magia_Click(b, 7);
    EXPECT_EQ(m.mp, 0);
    EXPECT_TRUE(m.pelle_pietra);
    EXPECT_EQ(m.difesa_fisica_temp, 5);
    EXPECT_EQ(m.mente_temp, 1);
    EXPECT_EQ(m.ANIMA, 5);
    EXPECT_TRUE(m.turno_fatto);
    EXPECT_FALSE(m.parata);
    EXPECT_TRUE(m.magito);
    EXPECT_EQ(b.manausato, 20);
    EXPECT_TRUE(b.blittablu);
    EXPECT_TRUE(b.timers.enabled(TimerId::timer_mana));
    EXPECT_EQ(b.screen.Label1, "0");
    EXPECT_EQ(b.screen.label_difesa_fisica, "8");
    EXPECT_EQ(platform.sounds.back(), "\\Audio\\Scudo Magico.Wav");
    EXPECT_TRUE(platform.messages.empty());
}

// 19 mana is refused and keeps the walk armed. At 20 mana summoning is armed, clears the walk and
// leaves mp at 20.
TEST_F(SpellBook, SummoningNeedsTwentyManaAndCostsNone) {
    mago& m = w();
    m.mp = 19;
    m.MOD_PASSI = true;
    magia_Click(b, 8);
    EXPECT_FALSE(m.evocazione);
    EXPECT_TRUE(m.MOD_PASSI);

    m.mp = 20;
    magia_Click(b, 8);
    EXPECT_TRUE(m.evocazione);
    EXPECT_FALSE(m.MOD_PASSI);
    EXPECT_EQ(m.mp, 20);
    EXPECT_FALSE(m.turno_fatto);
}

}  // namespace
}  // namespace zv
