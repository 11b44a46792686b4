/*
 * Lists the commands one team could give on the battle window and picks among them at random.
 * legal_commands builds the list from the Command1 click, presses on the team's wizards, and the
 * selected wizard's buttons, spells and aimed cells found by aimed_presses. RandomPlayer::next
 * draws from that list and falls back to its first entry once the turn's budget is spent or a
 * projectile has kept it waiting too long.
 */
#include "support/random_player.h"

#include "computer/goal.h"
#include "screens/elements.h"

namespace zv::computer {
namespace {

Command press_cell(int x, int y) {
    // Maps a 1-based cell to the point 16 units into its 32-unit span: (1, 1) gives (16, 16), and
    // (3, 2) gives (80, 48).
    return Command::press(32.0 * x - 16, 32.0 * y - 16);
}

Command click(std::string_view name, int index = -1) {
    return Command::click(*find_element(Window::Livello, name, index));
}

bool is_pass(const Command& c) {
    return passes_turn(c);
}

// The presses that carry out what the selected wizard `w` has armed.
void aimed_presses(const Battle& b, const mago& w, CellPos at, std::vector<Command>& out) {
    // A cell is kept when any armed mode accepts it. These are a walk to an empty cell within MV
    // (any distance when teleporting), a melee hit on an adjacent enemy, a spell on an enemy
    // within 4, a push of an adjacent unselected wizard whose far cell is empty, and a summon onto
    // an adjacent empty cell.
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 18; ++y) {
            const double d = straight_distance(x - at.x, y - at.y);
            const int slot = Battle::roster_slot(b.occupante(x, y));
            const mago& k = b.maghi[static_cast<size_t>(slot)];
            const bool empty = slot == 0;
            // A selected wizard is never an enemy target.
            const bool enemy = !empty && k.GIOCATORE != w.GIOCATORE && !k.SELEZIONATO;
            bool accepted = false;
            if (empty && w.MOD_PASSI && (w.teletrasporto || d <= w.MV)) accepted = true;
            if (enemy && w.attacco_fisico && d == 1) accepted = true;
            if (enemy && w.attacco_magico && d <= 4) accepted = true;
            // 2x - at.x mirrors the selected wizard across the target: from (3, 3) onto (4, 3),
            // the check looks at (5, 3). Allies can be pushed too.
            if (!empty && w.mod_spinta && d == 1 && b.occupante(2 * x - at.x, 2 * y - at.y) == 0 &&
                !k.SELEZIONATO)
                accepted = true;
            if (empty && w.evocazione && d == 1) accepted = true;
            if (accepted) out.push_back(press_cell(x, y));
        }
}

}  // namespace

std::vector<Command> legal_commands(const Battle& b, int team) {
    // The Command1 click is always first, and next uses it as its fallback.
    std::vector<Command> out{click("Command1")};
    const mago& s = b.maghi[static_cast<size_t>(Battle::roster_slot(b.indice))];
    // Another wizard may be picked only while the selected one has no push or attack armed.
    const bool free_selection = !s.mod_spinta && !s.attacco_fisico && !s.attacco_magico;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        const auto at = cell_of(b, i);
        if (!at || m.GIOCATORE != team) continue;
        if ((!m.SELEZIONATO && free_selection) || (m.SELEZIONATO && !m.turno_fatto))
            out.push_back(press_cell(at->x, at->y));
    }
    const auto at = cell_of(b, b.indice);
    // From here on, only the selected wizard's own commands are added, and only when it belongs to
    // team, is selected and has not finished its turn.
    if (!at || s.GIOCATORE != team || !s.SELEZIONATO || s.turno_fatto) return out;
    for (const char* name :
         {"Picture2", "Picture5", "Picture6", "Picture7", "Picture9", "Picture10"})
        out.push_back(click(name));
    if (s.mp < s.MPMAX) out.push_back(click("Picture4"));
    if (s.mp >= 10) out.push_back(click("Picture8"));
    // Each class has three consecutive spell buttons. For classe 2 these are 3, 4 and 5, which
    // need 50, 50 and 10 mp. Indices outside 0..8 are skipped.
    const int first = 3 * (static_cast<int>(s.classe) - 1);
    for (int i = first; i < first + 3 && i >= 0 && i <= 8; ++i) {
        const bool enough = i == 7 || i == 8     ? s.mp >= 20
                            : (i >= 2 && i <= 4) ? s.mp >= 50
                                                 : s.mp >= 10;
        if (enough) out.push_back(click("magia", i));
    }
    aimed_presses(b, s, *at, out);
    return out;
}

void RandomPlayer::begin_turn() {
    commands_ = waits_ = 0;
    passed_ = false;
}

std::optional<Command> RandomPlayer::next(const Battle& b) {
    if (passed_) return std::nullopt;
    // Each step spent waiting on a projectile counts toward kRandomWaits. After that many waits,
    // the fallback below is given instead.
    if (b.proiettili.attivo && ++waits_ <= kRandomWaits) return std::nullopt;
    const auto options = legal_commands(b, team_);
    Command c = options[0];
    // The random pick happens only within the first kRandomCommandsPerTurn commands and with no
    // projectile active. Otherwise options[0] is given, and passed_ follows whether it passes the
    // turn.
    if (++commands_ <= kRandomCommandsPerTurn && !b.proiettili.attivo)
        c = options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng_)];
    passed_ = is_pass(c);
    return c;
}

}  // namespace zv::computer
