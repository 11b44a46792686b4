/*
 * Checks a battle state against the rules every input must keep and collects each broken rule as
 * one line of text in a Report. broken_invariants runs the occupant, selection, field, distance,
 * terrain, timer and bar checks in that order, so the lines come out in that order too. Terrain is
 * compared cell by cell with a Terrain snapshot taken earlier by the same each_terrain_cell walk,
 * so both walks must visit the cells in the same order. broken_log_times separately checks a list
 * of event times for order and for lying within a clock window.
 */
#include "support/board_invariants.h"

#include <cmath>
#include <sstream>

#include "battle/fumo.h"
#include "battle/mago.h"
#include "battle/ranged.h"

namespace zv::test {
namespace {

// Occupant values 1 through this number name wizard slots, and the per-wizard checks loop over
// slots 1 to this number.
constexpr int kLastWizard = 8;
// An occupant value that check_occupants skips, just as it skips 0.
constexpr double kSummonSlot = 9;

class Report {
  public:
    template <class... Parts>
    void add(const Parts&... parts) {
        // The fold streams every argument into one line, so add("a", 1, 'b') stores "a1b".
        std::ostringstream line;
        (line << ... << parts);
        lines.push_back(line.str());
    }
    std::vector<std::string> lines;
};

// Calls f for every cell of every battle grid except the occupant grid. Each value is passed as a
// double, read through the grid's number accessor when it has one and through its whole accessor
// otherwise.
template <class F>
void each_terrain_cell(const Battle& b, F&& f) {
    for (const auto& g : battle_grids()) {
        // The occupant grid changes whenever a wizard moves, so it is left out of the terrain.
        if (g.number == &Battle::occupante) continue;
        for (int x = 0; x < kGridSize; ++x)
            for (int y = 0; y < kGridSize; ++y)
                f(g.name, x, y, g.number ? (b.*g.number)(x, y) : double((b.*g.whole)(x, y)));
    }
}

// True only for a whole number within [lo, hi], ends included: 3.0 in [1, 8] passes, while 3.5 and
// 9 fail. NaN fails the floor comparison.
bool whole_in(double v, double lo, double hi) {
    return v == std::floor(v) && v >= lo && v <= hi;
}

// Every number field of a record is finite (whole numbers and flags are kept in
// their kind by their types).
template <class R>
void check_fields(Report& r, std::string_view what, int slot, const R& record,
                  std::span<const FieldDef<R>> table) {
    for (const auto& f : table) {
        const FieldValue v = f.get(record);
        if (f.kind == FieldKind::Number && !std::isfinite(std::get<double>(v)))
            r.add(what, '(', slot, ").", f.name, " is not finite");
    }
}

// Checks the grid and the roster in both directions. Each occupied cell must name a living wizard
// standing on it, and by no other cell. Each living wizard must stand on the grid at a cell that
// names it. cells_of counts the cells that name each slot.
void check_occupants(Report& r, const Battle& b) {
    std::array<int, kRosterSize> cells_of{};
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y) {
            const double v = b.occupante(x, y);
            if (v == 0 || v == kSummonSlot) continue;
            if (!whole_in(v, 1, kLastWizard)) {
                r.add("occupante(", x, ',', y, ") holds ", v);
                // A value that is not a valid slot cannot index the roster, so the rest of this
                // cell's checks are skipped.
                continue;
            }
            const int slot = static_cast<int>(v);
            ++cells_of[slot];
            const mago& w = b.maghi[slot];
            if (!w.vivo) r.add("occupante(", x, ',', y, ") names dead wizard ", slot);
            if (w.POSX != x || w.POSY != y)
                r.add("occupante(", x, ',', y, ") names wizard ", slot, " standing at (", w.POSX,
                      ',', w.POSY, ')');
        }
    // The movement and duplicate checks cover dead wizards too; the position checks cover only
    // living ones.
    for (int slot = 1; slot <= kLastWizard; ++slot) {
        const mago& w = b.maghi[slot];
        if (w.MV < 0) r.add("wizard ", slot, " has movement points below 0: ", w.MV);
        if (cells_of[slot] > 1) r.add("wizard ", slot, " is named by ", cells_of[slot], " cells");
        if (!w.vivo) continue;
        // The else keeps occupante from being read at a position that is out of range or not
        // whole.
        if (!whole_in(w.POSX, 0, kGridSize - 1) || !whole_in(w.POSY, 0, kGridSize - 1))
            r.add("living wizard ", slot, " stands off the grids at (", w.POSX, ',', w.POSY, ')');
        else if (b.occupante(w.POSX, w.POSY) != slot)
            r.add("living wizard ", slot, " at (", w.POSX, ',', w.POSY,
                  ") is not its cell's occupant");
    }
}

// Scans the whole roster, slot 0 included. Each selected slot must equal indice, and more than one
// selected wizard is reported once, with the count.
void check_selection(Report& r, const Battle& b) {
    int selected = 0;
    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (!b.maghi[slot].SELEZIONATO) continue;
        ++selected;
        if (slot != b.indice) r.add("wizard ", slot, " is selected but indice is ", int(b.indice));
    }
    if (selected > 1) r.add(selected, " wizards are selected");
}

// The four listed timers must be running. Exactly one of tk and tk2 must be on, so the check
// reports both on and both off.
void check_timers(Report& r, const Battle& b) {
    for (TimerId id :
         {TimerId::Tastiera, TimerId::trappo, TimerId::t_magie_ranged, TimerId::Timer1})
        if (!b.timers.enabled(id)) r.add("timer ", b.timers.slot(id).name, " stopped");
    if (b.timers.enabled(TimerId::tk) == b.timers.enabled(TimerId::tk2))
        r.add("blink timers tk and tk2 both ", b.timers.enabled(TimerId::tk) ? "on" : "off");
}

void check_bars(Report& r, const Battle& b) {
    for (const auto& [name, bar] :
         {std::pair{"Hpbar", &b.screen.Hpbar}, {"MpBar", &b.screen.MpBar}}) {
        // The upper bound is max(max, 0), so a negative max allows only a shown value of 0.
        if (!std::isfinite(bar->max) || !std::isfinite(bar->value))
            r.add(name, " is not finite: ", bar->value, " of ", bar->max);
        else if (bar->shown() < 0 || bar->shown() > std::max(bar->max, 0.0))
            r.add(name, " shows ", bar->shown(), " of ", bar->max);
    }
}

}  // namespace

Terrain::Terrain(const Battle& b) {
    // Stores the cells in each_terrain_cell order, which broken_invariants walks again to compare
    // them position by position.
    each_terrain_cell(b, [this](std::string_view, int, int, double v) { cells.push_back(v); });
}

std::vector<std::string> broken_invariants(const Battle& b, const Terrain& terrain) {
    Report r;
    check_occupants(r, b);
    check_selection(r, b);
    // Every roster slot from 0 gets the finite-field check, while check_occupants covers only
    // slots 1 to kLastWizard.
    for (int slot = 0; slot < kRosterSize; ++slot)
        check_fields(r, "maghi", slot, b.maghi[slot], mago_fields());
    check_fields(r, "battle", 0, b, battle_variables());
    check_fields(r, "proiettili", 0, b.proiettili, ranged_fields());
    for (int i = 0; i < kSmokePool; ++i) check_fields(r, "fumi", i, b.fumi[i], fumo_fields());
    for (int i = 0; i < kRosterSize; ++i)
        if (!std::isfinite(b.distanza[i])) r.add("distanza(", i, ") is not finite");
    // at moves in step with the walk. Cells beyond the snapshot's length are not compared.
    size_t at = 0;
    each_terrain_cell(b, [&](std::string_view grid, int x, int y, double v) {
        if (at < terrain.cells.size() && terrain.cells[at] != v)
            r.add(grid, '(', x, ',', y, ") changed from ", terrain.cells[at], " to ", v);
        ++at;
    });
    check_timers(r, b);
    check_bars(r, b);
    return r.lines;
}

// last is the latest time seen so far and is never lowered, so every event before it is reported
// against it. With since 0 and times 5, 3, 4, the check reports 3 after 5 and 4 after 5.
std::vector<std::string> broken_log_times(const std::vector<double>& times, double since,
                                          double now) {
    Report r;
    double last = since;
    for (double t : times) {
        if (t < last) r.add("logged event at ", t, " ms after one at ", last, " ms");
        if (t > now) r.add("logged event at ", t, " ms, later than the clock's ", now, " ms");
        last = std::max(last, t);
    }
    return r.lines;
}

}  // namespace zv::test
