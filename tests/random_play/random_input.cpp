/*
 * Turns a seeded 64-bit Mersenne Twister into scenario-runner command lines, so a seed gives the
 * same stream for the same battle states. next drains a queue of planned commands when it holds
 * any, and starts a new plan about one time in eight when it is empty. Otherwise it draws a single
 * press, hover, click, time step, extreme value, typed text, dump or log. Board points come from
 * wizard cells at 32 pixels a cell, clamped to the 481 by 576 surface. Numbers are printed with 17
 * significant digits, enough for a double to read back unchanged.
 */
#include "random_play/random_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace zv::test {
namespace {

constexpr double kBoardWidth = 481;
constexpr double kBoardHeight = 576;
constexpr int kCell = 32;
constexpr double kHalfCell = 16;

std::string number(double v) {
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
}

}  // namespace

std::string RandomInput::next(const Battle& b) {
    // A plan queues four commands, and they come out one per call before any other choice. A plan
    // is therefore never interleaved with random input.
    if (planned_.empty() && pick(8) == 0) plan_action(b);
    if (!planned_.empty()) {
        std::string line = std::move(planned_.front());
        planned_.pop_front();
        return line;
    }
    // Out of 100 rolls: 35 presses, 15 hovers, 28 clicks, 15 time steps, 4 extreme values, 1 typed
    // text, and 2 shared by dump and log.
    const int roll = pick(100);
    if (roll < 35) return "press " + board_point(b);
    if (roll < 50) return "hover " + board_point(b);
    if (roll < 78) return click();
    if (roll < 93) return time_step();
    if (roll < 97) return extreme_value();
    // The text is 0 to 39 'z' characters, so an empty string is included.
    if (roll < 98) return "type gruppo.Text1(0) " + std::string(static_cast<size_t>(pick(40)), 'z');
    return pick(2) ? "dump" : "log";
}

void RandomInput::plan_action(const Battle& b) {
    // any(8) + 1 gives roster slots 1 to 8. Nothing here checks whether that wizard is alive.
    const mago& actor = b.maghi[any(8) + 1];
    planned_.push_back("press " + cell_centre(actor.POSX, actor.POSY));
    planned_.push_back(click());
    if (pick(2) == 0) {
        const mago& aim = b.maghi[any(8) + 1];
        planned_.push_back("press " + cell_centre(aim.POSX, aim.POSY));
    } else {
        static constexpr std::array<std::pair<int, int>, 4> kSteps{
            {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        // One cell up, right, down or left of the actor. cell_centre clamps a step off the edge
        // back onto the surface.
        const auto [dx, dy] = kSteps[any(4)];
        planned_.push_back("press " + cell_centre(actor.POSX + dx, actor.POSY + dy));
    }
    planned_.push_back(time_step());
}

// The middle of a cell, kept on the board surface.
std::string RandomInput::cell_centre(double x, double y) {
    // Cells count from 1, so cell (1,1) maps to pixel (16,16) and cell (5,3) to (144,80). A cell
    // at x = 0 would give -16, which is clamped to 0.
    const double px = std::clamp((x - 1) * kCell + kHalfCell, 0.0, kBoardWidth - 1);
    const double py = std::clamp((y - 1) * kCell + kHalfCell, 0.0, kBoardHeight - 1);
    return number(px) + " " + number(py);
}

// Either any point of the surface, an edge of it, or a point of a cell near a wizard.
std::string RandomInput::board_point(const Battle& b) {
    if (pick(3) != 0)
        return number(coordinate(kBoardWidth)) + " " + number(coordinate(kBoardHeight));
    const mago& w = b.maghi[any(8) + 1];
    // pick(9) - 4 spans -4 to 4, giving a zero-based cell up to four cells from the wizard in each
    // direction. pick(kCell) then picks a pixel inside that cell.
    const double cx = w.POSX - 1 + pick(9) - 4, cy = w.POSY - 1 + pick(9) - 4;
    const double x = std::clamp(cx * kCell + pick(kCell), 0.0, kBoardWidth - 1);
    const double y = std::clamp(cy * kCell + pick(kCell), 0.0, kBoardHeight - 1);
    return number(x) + " " + number(y);
}

// A coordinate within [0, size): one of the edges now and then, else any fraction.
double RandomInput::coordinate(double size) {
    // One draw in ten gives exactly 0, and one gives size - 0.001, the last point still inside.
    // The factor 1 - 1e-12 keeps a uniform draw below size.
    switch (pick(10)) {
        case 0:
            return 0;
        case 1:
            return size - 0.001;
        default:
            return std::uniform_real_distribution<double>(0, size)(rng_) * (1 - 1e-12);
    }
}

std::string RandomInput::click() {
    static constexpr std::array kBattle{"Picture2", "Picture4", "Picture5", "Picture6",
                                        "Picture7", "Picture8", "Picture9", "Picture10"};
    static constexpr std::array kHidden{
        "Startmenu.Command1", "Startmenu.Command2",      "Startmenu.\"Gioca\"",
        "gruppo.StatPiu(0)",  "gruppo.StatPiu(4)",       "gruppo.StatMeno(0)",
        "gruppo.StatMeno(4)", "gruppo.\"Resetta STAT\"", "gruppo.\"Casuali\"",
        "gruppo.\"<<<\"",     "gruppo.\">>>\""};
    // Clicks split 40% on battle pictures, 40% on magia 0 to 11, 12% on "Passa turno", and 8% on
    // Startmenu or gruppo elements.
    const int roll = pick(100);
    if (roll < 40) return std::string("click ") + kBattle[any(8)];
    if (roll < 80) return "click magia(" + std::to_string(pick(12)) + ")";
    if (roll < 92) return "click \"Passa turno\"";
    return std::string("click ") + kHidden[any(kHidden.size())];
}

// From 1 ms to 3 s, spread evenly over the orders of magnitude.
std::string RandomInput::time_step() {
    // The exponent is uniform in [0, ln 3000), so every factor of ten is about equally likely: 1
    // to 10 ms comes up as often as 100 ms to 1 s. Rounding gives 1 to 3000 ms.
    const double ms = std::exp(std::uniform_real_distribution<double>(0, std::log(3000.0))(rng_));
    return "advance " + std::to_string(static_cast<int>(std::lround(ms)));
}

std::string RandomInput::extreme_value() {
    static constexpr std::array<std::pair<const char*, const char*>, 10> kValues{{
        {"hp", "-32768"},
        {"hp", "32767"},
        {"hp", "1"},
        {"mp", "-32768"},
        {"mp", "-5000.5"},
        {"difesa_fisica", "1e12"},
        {"difesa_magica", "1e12"},
        {"difesa_fisica_temp", "-1e9"},
        {"mente", "1e9"},
        {"corpo", "-1e9"},
    }};
    const auto& [field, value] = kValues[any(kValues.size())];
    // The slot is drawn from 0 to 10, wider than the 1 to 8 used for aiming, so slots 0, 9 and 10
    // are written too.
    return "set maghi(" + std::to_string(pick(11)) + ")." + field + " " + value;
}

}  // namespace zv::test
