/*
 * Runs level_setup over many seeds and checks each resulting Battle. expect_valid_battle checks
 * the eight placed records and their stats, the empty slots 0, 9 and 10, and the rule that each
 * grid cell holds at most one feature within fixed bands. It also checks the special row markers.
 * Other tests check that equal seeds give equal battles and that a missing seed falls back to
 * seed_from_time_of_day. The odds test counts features over 400 seeds and compares them with fixed
 * probabilities.
 */
#include "battle/level_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/battle.h"
#include "support/recording_platform.h"

namespace zv {
namespace {

class LevelSetup : public ::testing::Test {
  protected:
    // Every Battle in these tests is built on this one recording platform, so time_of_day set
    // mid-test affects only later setups.
    test::RecordingPlatform platform;
};

// Checks every invariant of a freshly set-up battle.
void expect_valid_battle(Battle& b) {
    EXPECT_EQ(b.nmaghi, 8);
    EXPECT_EQ(b.indice, 1);
    const char* names[] = {"",       "Kasp",   "Ferol", "Ossik",   "Tarn", "Kelmor",
                           "Lunder", "Horvik", "Idrel", "Salvorn", "Idrel"};
    // Indexed by class, not slot. Classes 1 to 4 expect robes 0, 1, 4 and 2.
    const double robes[] = {0, 0, 1, 4, 2};
    int placed = 0;
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y)
            if (b.occupante(x, y) != 0) ++placed;
    ASSERT_EQ(placed, 8);
    for (int i = 1; i <= 8; ++i) {
        const mago& w = b.maghi[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(w.nome, names[i]);
        EXPECT_EQ(b.occupante(w.POSX, w.POSY), i);
        EXPECT_EQ(b.trappole(w.POSX, w.POSY), 0);
        EXPECT_GE(w.POSX, 1);
        EXPECT_LE(w.POSX, 15);
        // Slots 1–4 belong to player 1 in rows 3–9. Slots 5–8 belong to player 2 in rows 11–17.
        // Both sides stay within columns 1–15.
        if (i <= 4) {
            EXPECT_EQ(w.GIOCATORE, 1);
            EXPECT_TRUE(w.POSY >= 3 && w.POSY <= 9);
        } else {
            EXPECT_EQ(w.GIOCATORE, 2);
            EXPECT_TRUE(w.POSY >= 11 && w.POSY <= 17);
        }
        // Slot i of player 2 repeats the class of slot i−4. For example, slot 7 gets class 3 and
        // so robe 4.
        const int cls = i < 5 ? i : i - 4;
        EXPECT_EQ(w.classe, cls);
        EXPECT_EQ(w.tunica, robes[cls]);
        EXPECT_EQ(w.hp, 100);
        EXPECT_EQ(w.HPMAX, 100);
        EXPECT_EQ(w.mp, 80);
        EXPECT_EQ(w.MPMAX, 80);
        EXPECT_EQ(w.MV, 4);
        EXPECT_EQ(w.MVMAX, 4);
        EXPECT_EQ(w.ANIMA, 1);
        EXPECT_TRUE(w.vivo);
        EXPECT_FALSE(w.SELEZIONATO);
        for (double v : {w.mente, w.corpo, w.spirito, w.difesa_fisica, w.difesa_magica})
            EXPECT_EQ(v, 3);
        EXPECT_TRUE(w.arma >= 0 && w.arma <= 3 && w.arma == std::floor(w.arma));
        EXPECT_TRUE(w.testa >= 0 && w.testa <= 5);
        EXPECT_TRUE(w.testa_colore >= 0 && w.testa_colore <= 15);
    }
    // Unused slots keep their names but are dead with 0 hp.
    for (int i : {0, 9, 10}) {
        EXPECT_FALSE(b.maghi[i].vivo);
        EXPECT_EQ(b.maghi[i].hp, 0);
        EXPECT_EQ(b.maghi[i].nome, names[i]);
    }
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            // Features and nonzero floor heights appear only in columns 1–20, rows 3–17. Inside
            // that band a cell holds at most one bonus, pit, decoration or trap.
            const bool feature_band = x >= 1 && x <= 20 && y >= 3 && y <= 17;
            const int features = (b.bonus_cella(x, y) != 0) + (b.fossi(x, y) != 0) +
                                 (b.addobbi(x, y) != 0) + (b.trappole(x, y) != 0);
            EXPECT_LE(features, 1);
            if (!feature_band) {
                EXPECT_EQ(features, 0);
                EXPECT_EQ(b.pavimento(x, y), 0);
            }
            double kind = 0;
            // Rows 1–2 over columns 1–15 are marked 99, row 18 over columns 1–20 is marked 98, and
            // every other cell is 0.
            if (y <= 2 && y >= 1 && x >= 1 && x <= 15) kind = 99;
            if (y == 18 && x >= 1 && x <= 20) kind = 98;
            EXPECT_EQ(b.tipo_cella(x, y), kind);
            EXPECT_TRUE(b.pavimento(x, y) >= 0 && b.pavimento(x, y) <= 4);
            EXPECT_TRUE(b.trappole(x, y) >= 0 && b.trappole(x, y) <= 3);
            EXPECT_TRUE(b.bonus_cella(x, y) >= 0 && b.bonus_cella(x, y) <= 4);
            EXPECT_TRUE(b.addobbi(x, y) >= 0 && b.addobbi(x, y) <= 9);
            EXPECT_EQ(b.fumo_cella(x, y), 0);
            EXPECT_EQ(b.luce_cella(x, y), 0);
        }
    }
    // The spell icons of every school share the first row.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(b.screen.magia_top[k], 320) << k;
}

TEST_F(LevelSetup, EverySeedGivesAValidBattle) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        Battle b(platform);
        level_setup(b, seed);
        expect_valid_battle(b);
        // Stops at the first failing seed so that one broken rule does not repeat its failures for
        // all 300 seeds.
        if (HasFailure()) return;
    }
}

TEST_F(LevelSetup, SameSeedSameBattleAndTimeOfDaySeeds) {
    Battle a(platform), b(platform);
    level_setup(a, 99);
    level_setup(b, 99);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(a.maghi[i].POSX, b.maghi[i].POSX);
        EXPECT_EQ(a.maghi[i].testa_colore, b.maghi[i].testa_colore);
    }
    platform.time_of_day = 45296.5;
    Battle c(platform), d(platform);
    // With no seed given, setup must seed from the platform's time of day, so c's floor heights
    // must match d's, which was seeded explicitly.
    level_setup(c, std::nullopt);
    level_setup(d, seed_from_time_of_day(45296.5));
    for (int x = 1; x <= 20; ++x)
        for (int y = 3; y <= 17; ++y) EXPECT_EQ(c.pavimento(x, y), d.pavimento(x, y));
}

// Feature and floor-height frequencies over many battles, each within five
// standard deviations of its odds.
TEST_F(LevelSetup, FeatureAndHeightOddsHold) {
    constexpr int kSeeds = 400;
    // 400 seeds × 20 columns × 15 rows = 120000 cells.
    const double cells = kSeeds * 20.0 * 15.0;
    double bonus = 0, pit = 0, deco = 0, trap = 0;
    double bonus_kind[5] = {}, trap_kind[4] = {}, height[5] = {};
    for (int seed = 0; seed < kSeeds; ++seed) {
        Battle b(platform);
        level_setup(b, 1000 + seed);
        for (int x = 1; x <= 20; ++x) {
            for (int y = 3; y <= 17; ++y) {
                bonus += b.bonus_cella(x, y) != 0;
                // Index 0 counts cells with no bonus and is never checked. The same holds for
                // trap_kind and height 0, which is checked.
                bonus_kind[static_cast<int>(b.bonus_cella(x, y))]++;
                pit += b.fossi(x, y) != 0;
                deco += b.addobbi(x, y) != 0;
                trap += b.trappole(x, y) != 0;
                trap_kind[static_cast<int>(b.trappole(x, y))]++;
                height[static_cast<int>(b.pavimento(x, y))]++;
            }
        }
    }
    // Binomial tolerance. For bonus, n·p = 2400 and sd = √(120000·0.02·0.98) ≈ 48.5, so the count
    // must fall within about ±242 of 2400.
    auto near = [&](double count, double p, double n, const char* what) {
        const double sd = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(count, n * p, 5 * sd) << what;
    };
    // q is the chance a cell gets neither a bonus (1 in 50) nor a pit (1 in 50 of the rest). The
    // pit odds 49/2500 are 49/50 × 1/50.
    const double q = 49.0 / 50 * 49.0 / 50;
    near(bonus, 1.0 / 50, cells, "bonus");
    near(pit, 49.0 / 2500, cells, "pit");
    // Decorations and traps both come only from the q share of cells, with the stated further
    // fractions.
    near(deco, q / 15 * 9 / 10, cells, "decoration");
    near(trap, q * 14 / 15 / 20, cells, "trap");
    for (int k = 1; k <= 4; ++k) near(bonus_kind[k], 0.25, bonus, "bonus kind");
    for (int k = 1; k <= 3; ++k) near(trap_kind[k], 1.0 / 3, trap, "trap kind");
    const double odds[] = {0.4, 0.3, 0.1, 0.1, 0.1};
    for (int h = 0; h <= 4; ++h) near(height[h], odds[h], cells, "height");
}

}  // namespace
}  // namespace zv
