// The whole state of a battle, owned by the battle screen and read and written
// in place by every rule, together with the services the rules use: the random
// generator, the timers, the visible screen state and the platform.
#pragma once

#include <array>
#include <cstdint>

#include "battle/fumo.h"
#include "battle/grid.h"
#include "battle/mago.h"
#include "battle/numbers.h"
#include "battle/ranged.h"
#include "battle/timers.h"
#include "platform/platform.h"
#include "platform/screen_model.h"

namespace zv {

inline constexpr int kRosterSize = 11;
// The roster slot of the summoned figure, as `occupante` holds it.
inline constexpr int kSummonSlot = 9;
// The kinds of cell in `tipo_cella`: floor, the bottom border row and the void
// band at the top.
inline constexpr double kFloorCell = 0;
inline constexpr double kBorderCell = 98;
inline constexpr double kVoidCell = 99;
inline constexpr int kSmokePool = 1001;

struct Battle {
    explicit Battle(Platform& p) : platform(p) {}

    // The roster: 1 to 8 the wizards, 9 the summoned creature, 10 spare, 0 the
    // blank record read for empty cells.
    std::array<mago, kRosterSize> maghi{};

    Grid<double> tipo_cella;
    Grid<double> occupante;
    Grid<Whole16> luce_cella;
    Grid<double> pavimento;
    Grid<double> addobbi;
    Grid<double> trappole;
    Grid<double> bonus_cella;
    Grid<Whole16> fumo_cella;
    Grid<double> fossi;

    std::array<double, kRosterSize> distanza{};
    ranged proiettili;
    std::array<fumo, kSmokePool> fumi{};

    Whole16 indice;
    double nmaghi = 0;
    double turno = 0;
    int32_t gturno = 0;
    double target = 0;
    double danno = 0;
    Whole16 GFX;
    double direzione = 0;
    double distx = 0;
    double disty = 0;
    double distanza2 = 0;
    Whole16 animazione_trappole;
    bool blittarosso = false;
    bool blittablu = false;
    double danno1 = 0;
    double danno2 = 0;
    double manausato = 0;
    double manausato1 = 0;
    double manausato2 = 0;
    double dannoy = 0;
    double mannoy = 0;
    double klj = 0;

    // The current wizard, maghi(indice).
    mago& current() { return maghi[roster_slot(indice)]; }
    // The wizard standing on a cell (slot 0 when it is empty).
    mago& on_cell(int x, int y) { return maghi[roster_slot(occupante(x, y))]; }
    const mago& on_cell(int x, int y) const { return maghi[roster_slot(occupante(x, y))]; }
    // A roster index held as a number; one outside the roster reads slot 0.
    static int roster_slot(double i);
    // The last slot of a loop over the wizards on the board, 1 to nmaghi, kept
    // inside the roster.
    int last_wizard() const;

    Platform& platform;
    Rng rng;
    Timers timers;
    LivelloScreen screen;
};

// The battle variables by name, for the scenario runner and tests.
std::span<const FieldDef<Battle>> battle_variables();

// The nine grids by name.
struct GridRef {
    std::string_view name;
    Grid<double> Battle::*number = nullptr;
    Grid<Whole16> Battle::*whole = nullptr;
};
std::span<const GridRef> battle_grids();

}  // namespace zv
