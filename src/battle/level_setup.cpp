/*
 * Builds a new random battle: it seeds the generator, scatters bonuses, pits, decorations and
 * traps, aligns the spell icons, places and equips the wizards and lays out the floor. Every draw
 * comes from the one generator in a fixed order, so the same seed gives the same board. Adding,
 * removing or reordering any step or draw changes everything drawn after it.
 */
#include "battle/level_setup.h"

#include <array>
#include <bit>
#include <string_view>

#include "battle/battle.h"
#include "battle/schools.h"

namespace zv {
namespace {

// Names for roster slots 1 to 10, in slot order.
constexpr std::array<std::string_view, 10> kNames{
    "Kasp", "Ferol", "Ossik", "Tarn", "Kelmor", "Lunder", "Horvik", "Idrel", "Salvorn", "Idrel",
};

// A class outside 1 to 4 gets robe row 0.
double robe_for_class(double classe) {
    const School* school = school_of(classe);
    return school ? school->robe : 0;
}

// Floor height for a draw of 1 to 10: heights 0 to 4 come 4, 3, 1, 1, 1 times in 10.
double floor_height(int r) {
    // Index 0 is never read, because the caller adds 1 to a roll of 0 to 9.
    static constexpr std::array<double, 11> kHeight{0, 0, 1, 0, 0, 0, 1, 1, 2, 3, 4};
    return kHeight[r];
}

void scatter_features(Battle& b) {
    Rng& rng = b.rng;
    for (int x = 1; x <= 20; ++x) {
        for (int y = 3; y <= 17; ++y) {
            // The bonus kind is drawn before the test for whether the cell gets one, so each cell
            // spends that draw in every case. A cell gets at most one feature, tested in the order
            // bonus, pit, decoration, trap.
            const int bonus = rng.roll(4) + 1;
            if (rng.roll(50) + 1 == 1) {
                b.bonus_cella(x, y) = bonus;
                continue;
            }
            if (rng.roll(50) + 1 == 1) {
                b.fossi(x, y) = 1;
                continue;
            }
            const int decoration = rng.roll(10);
            if (rng.roll(15) + 1 == 1) {
                b.addobbi(x, y) = decoration;  // frame 0 leaves the cell bare
                continue;
            }
            const int trap = rng.roll(3) + 1;
            if (rng.roll(20) == 1) b.trappole(x, y) = trap;
        }
    }
}

void align_spell_icons(Battle& b) {
    // Each icon takes the top of the icon three before it. Because k rises, icons 0 to 2 carry
    // through to every school's row.
    for (int k = 3; k < kSpellIcons; ++k) b.screen.magia_top[k] = b.screen.magia_top[k - 3];
}

void place_wizards(Battle& b) {
    int row_offset = 0;
    for (int i = 1; i <= b.nmaghi; ++i) {
        mago& w = b.maghi[i];
        for (;;) {
            const int c = b.rng.roll(kShownColumns) + 1;
            // Wizards in the first half (1 to 4 of 8) land in rows 3 to 9 and the rest in rows 11
            // to 17, always in columns 1 to 15. Once the offset becomes 8 it stays 8.
            if (i > b.nmaghi / 2) row_offset = 8;
            const int r = row_offset + b.rng.roll(7) + 3;
            if (b.occupante(c, r) != 0) continue;
            b.occupante(c, r) = i;
            w.hp = 100;
            w.mp = 80;
            w.MV = 4;
            w.HPMAX = 100;
            w.MPMAX = 80;
            w.MVMAX = 4;
            // Classes run 1 to 4 twice, so wizards 1 and 5 share school 1, and so on. The first
            // half is team 1 and the rest team 2.
            w.classe = i < 5 ? i : i - 4;
            w.GIOCATORE = i <= b.nmaghi / 2 ? 1 : 2;
            w.POSX = c;
            w.POSY = r;
            w.tunica = robe_for_class(w.classe);
            w.evocazione = false;
            w.arma = b.rng.roll(4);
            w.mente = w.corpo = w.spirito = 3;
            w.difesa_fisica = w.difesa_magica = 3;
            // Stats are written before the trap test, so a retry rewrites them and spends two more
            // draws on the new cell.
            if (b.trappole(c, r) != 0) {
                b.occupante(c, r) = 0;  // never start on a trap
                continue;
            }
            break;
        }
        w.ANIMA = 1;
        w.testa = b.rng.roll(6);
        w.testa_colore = b.rng.roll(16);
        // All ten names are written on every pass, including slots 9 and 10.
        for (int n = 1; n <= 10; ++n) b.maghi[n].nome = kNames[n - 1];
        w.vivo = true;
    }
}

// Rows 1 and 2 of the shown columns become void. Rows 3 to 17 of columns 1 to 20 become plain
// floor with a random height and no smoke. Row 18 becomes border. The floor draws come after all
// the wizard draws.
void lay_out_floor(Battle& b) {
    for (int x = 1; x <= kShownColumns; ++x) b.tipo_cella(x, 1) = b.tipo_cella(x, 2) = kVoidCell;
    for (int x = 1; x <= 20; ++x) {
        for (int y = 3; y <= 17; ++y) {
            b.pavimento(x, y) = floor_height(b.rng.roll(10) + 1);
            b.tipo_cella(x, y) = kFloorCell;
            b.fumo_cella(x, y) = 0;
        }
    }
    for (int x = 1; x <= 20; ++x) b.tipo_cella(x, kShownRows) = kBorderCell;
}

}  // namespace

uint64_t seed_from_time_of_day(double seconds_since_midnight) {
    // The seed is the bit pattern of the time value, so the same clock reading gives the same
    // board.
    return std::bit_cast<uint64_t>(seconds_since_midnight);
}

void level_setup(Battle& b, std::optional<uint64_t> seed) {
    b.nmaghi = 8;
    b.rng.seed(seed ? *seed : seed_from_time_of_day(b.platform.seconds_since_midnight()));
    scatter_features(b);
    align_spell_icons(b);
    place_wizards(b);
    b.indice = 1;
    lay_out_floor(b);
}

}  // namespace zv
