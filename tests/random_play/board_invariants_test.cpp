// The invariant checker must see each kind of corruption that random play is
// there to catch, and nothing on a freshly set-up board.
#include "support/board_invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "battle/level_setup.h"
#include "support/recording_platform.h"

namespace zv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class BoardInvariants : public ::testing::Test {
  protected:
    // Each test starts from the board that level_setup builds with argument 5. The fixture checks
    // nothing itself, so each test takes its own Terrain before it changes anything.
    BoardInvariants() { level_setup(b, 5); }
    RecordingPlatform platform;
    Battle b{platform};
};

TEST_F(BoardInvariants, HoldAfterSetup) {
    // Terrain is built from the untouched board, and broken_invariants compares the terrain grids
    // against it. A change made before this line would become part of the reference and go
    // unreported.
    const Terrain terrain(b);
    EXPECT_THAT(broken_invariants(b, terrain), IsEmpty());
}

TEST_F(BoardInvariants, SummonedFigureMayStandOnManyCells) {
    const Terrain terrain(b);
    // Slot 9 may name any number of cells with no report. A wizard slot such as 1 is reported when
    // its cell disagrees with that wizard's position.
    b.occupante(1, 1) = 9;
    b.occupante(20, 20) = 9;
    EXPECT_THAT(broken_invariants(b, terrain), IsEmpty());
}

TEST_F(BoardInvariants, RingOutCellsAreStillCells) {
    const Terrain terrain(b);
    mago& w = b.maghi[2];
    // The move is made consistently: the old cell is cleared, the position changed and the new
    // cell set. The board then passes only if (16,19) counts as a cell of the grid.
    b.occupante(w.POSX, w.POSY) = 0;
    w.POSX = 16;
    w.POSY = 19;
    b.occupante(16, 19) = 2;
    EXPECT_THAT(broken_invariants(b, terrain), IsEmpty());
}

// One row of the table holds a test name, a change applied to the freshly set-up battle, and a
// text that the first reported message must contain.
struct Corruption {
    const char* name;
    std::function<void(Battle&)> apply;
    const char* reported;
};

class EachCorruption : public BoardInvariants, public ::testing::WithParamInterface<Corruption> {};

TEST_P(EachCorruption, IsReported) {
    const Terrain terrain(b);
    // The change is applied after the Terrain is taken, so terrain edits show up as differences
    // from the set-up board.
    GetParam().apply(b);
    const auto broken = broken_invariants(b, terrain);
    ASSERT_FALSE(broken.empty());
    // Only the first message is matched. A corruption that breaks several invariants passes as
    // long as the expected report comes first.
    EXPECT_THAT(broken.front(), HasSubstr(GetParam().reported));
}

// Each "not finite" row writes one of these values into a number.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, EachCorruption,
    ::testing::Values(
        Corruption{"WizardLeftItsCell",
                   [](Battle& b) { b.occupante(b.maghi[3].POSX, b.maghi[3].POSY) = 0; },
                   "living wizard 3"},
        Corruption{"CellNamesDeadWizard", [](Battle& b) { b.maghi[4].vivo = false; },
                   "names dead wizard 4"},
        Corruption{"CellNamesWizardElsewhere", [](Battle& b) { b.occupante(20, 0) = 1; },
                   "names wizard 1 standing at"},
        Corruption{"CellNamesNoSlot", [](Battle& b) { b.occupante(20, 0) = 10; },
                   "occupante(20,0) holds 10"},
        Corruption{"WizardOffTheGrids",
                   [](Battle& b) {
                       // The wizard's cell is cleared first, so the board does not also name
                       // wizard 5 at a cell it has left; only the off-grid position is wrong.
                       b.occupante(b.maghi[5].POSX, b.maghi[5].POSY) = 0;
                       b.maghi[5].POSX = 21;
                   },
                   "living wizard 5 stands off the grids"},
        Corruption{"WizardBetweenCells", [](Battle& b) { b.maghi[6].POSY += 0.5; },
                   "names wizard 6 standing at"},
        Corruption{"TwoSelected",
                   [](Battle& b) {
                       // Both slots 1 and 2 are flagged selected while indice is 1. Only wizard 2
                       // disagrees with indice, so it is the one named.
                       b.indice = 1;
                       b.maghi[1].SELEZIONATO = b.maghi[2].SELEZIONATO = true;
                   },
                   "wizard 2 is selected but indice is 1"},
        Corruption{"SelectedIsNotCurrent", [](Battle& b) { b.maghi[7].SELEZIONATO = true; },
                   "wizard 7 is selected but indice is 1"},
        Corruption{"MovementBelowZero", [](Battle& b) { b.maghi[2].MV = -0.5; },
                   "wizard 2 has movement points below 0: -0.5"},
        Corruption{"NumberNotFinite", [](Battle& b) { b.maghi[8].MV = kNaN; },
                   "maghi(8).MV is not finite"},
        Corruption{"VariableNotFinite", [](Battle& b) { b.danno = kInf; },
                   "battle(0).danno is not finite"},
        Corruption{"SmokeNotFinite", [](Battle& b) { b.fumi[1000].y = kNaN; },
                   "fumi(1000).y is not finite"},
        Corruption{"ProjectileNotFinite", [](Battle& b) { b.proiettili.x = -kInf; },
                   "proiettili(0).x is not finite"},
        Corruption{"DistanceNotFinite", [](Battle& b) { b.distanza[10] = kNaN; },
                   "distanza(10) is not finite"},
        Corruption{"TerrainChanged", [](Battle& b) { b.trappole(20, 20) = 2; },
                   "trappole(20,20) changed from 0 to 2"},
        Corruption{"WholeTerrainChanged", [](Battle& b) { b.fumo_cella(0, 0) = 1; },
                   "fumo_cella(0,0) changed"},
        Corruption{"MainTickStopped", [](Battle& b) { b.timers.enable(TimerId::Tastiera, false); },
                   "timer Tastiera stopped"},
        Corruption{"BlinkBothOn", [](Battle& b) { b.timers.enable(TimerId::tk2, true); },
                   "tk and tk2 both on"},
        Corruption{"BarNotFinite", [](Battle& b) { b.screen.MpBar.value = kNaN; },
                   "MpBar is not finite"}),
    [](const auto& p) { return std::string(p.param.name); });

// broken_log_times takes the event times, the time of the previous check and the clock now. Equal
// times are accepted, but a time may not fall below the one before it or the previous check, nor
// exceed the clock. So {5} after a check at 10 ms is reported, and so is {50} with the clock at 40
// ms.
TEST(LogTimes, RunForwardAndNeverAhead) {
    EXPECT_THAT(broken_log_times({10, 10, 20}, 10, 20), IsEmpty());
    EXPECT_THAT(broken_log_times({30, 20}, 0, 40),
                ElementsAre("logged event at 20 ms after one at 30 ms"));
    EXPECT_THAT(broken_log_times({5}, 10, 40),
                ElementsAre("logged event at 5 ms after one at 10 ms"));
    EXPECT_THAT(broken_log_times({50}, 0, 40),
                ElementsAre("logged event at 50 ms, later than the clock's 40 ms"));
}

}  // namespace
}  // namespace zv::test
