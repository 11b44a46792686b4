#include "computer/computer.h"

#include <bit>

#include "screens/elements.h"

namespace zv::computer {
namespace {

// The middle of a cell, in board pixels: where a person would press.
Command press_cell(CellPos c) {
    return Command::press(32.0 * c.x - 16, 32.0 * c.y - 16);
}

Command click(std::string_view name, int index = -1) {
    return Command::click(*find_element(Window::Livello, name, index));
}

bool has_blocking_mode(const mago& m) {
    return m.mod_spinta || m.attacco_fisico || m.attacco_magico;
}

// The button or spell icon that arms or casts an act, for a wizard of a class.
Command act_button(Act act, double classe) {
    switch (act) {
        case Act::strike:
            return click("Picture2");
        case Act::push:
            return click("Picture6");
        case Act::magic_attack:
            return click("Picture8");
        case Act::fire_arrow:
            return click("magia", 0);
        case Act::magic_stone:
            return click("magia", classe == 2 ? 5 : 6);
        case Act::fire_sword:
            return click("magia", 1);
        case Act::stone_skin:
            return click("magia", 7);
        case Act::stance:
            return click("Picture5");
        case Act::meditate:
            return click("Picture4");
        case Act::shield:
            return click("Picture9");
        case Act::teleport:
            return click("magia", classe == 2 ? 4 : 2);
        case Act::charge:
        case Act::none:
            break;
    }
    return click("Picture10");
}

// The projectile kind that each magic act arms.
int projectile_kind(Act act) {
    return act == Act::magic_attack ? 1 : act == Act::fire_arrow ? 2 : 3;
}

void mix(uint64_t& h, double v) {
    h = (h ^ std::bit_cast<uint64_t>(v + 0.0)) * 1099511628211ULL;
}

}  // namespace

uint64_t fingerprint(const Battle& b) {
    uint64_t h = 14695981039346656037ULL;
    for (const mago& m : b.maghi) {
        for (double v : {static_cast<double>(m.hp), static_cast<double>(m.mp), m.MV, m.POSX, m.POSY,
                         m.mente_temp, m.corpo, m.difesa_fisica_temp})
            mix(h, v);
        for (bool f : {m.SELEZIONATO, m.MOD_PASSI, m.turno_fatto, m.scatto, m.parata, m.scudomagico,
                       m.attacco_fisico, m.vivo, m.mod_spinta, m.attacco_magico, m.evocazione,
                       m.teletrasporto, m.bastonefuoco, m.pelle_pietra, m.ferito_trappola})
            mix(h, f ? 1 : 0);
    }
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y) mix(h, b.occupante(x, y));
    for (double v : {static_cast<double>(b.indice), b.danno, static_cast<double>(b.GFX), b.target,
                     b.turno, b.proiettili.x, b.proiettili.y, b.proiettili.attivo ? 1.0 : 0.0})
        mix(h, v);
    return h;
}

void Computer::begin_turn() {
    goal_.reset();
    done_.clear();
    no_ops_.clear();
    last_.reset();
    commands_ = goal_commands_ = waits_ = 0;
    passed_ = false;
}

void Computer::drop_goal() {
    if (goal_) done_.insert(goal_->wizard);
    goal_.reset();
    goal_commands_ = 0;
}

std::optional<Command> Computer::pass_turn() {
    passed_ = true;
    return click("Command1");
}

std::optional<Command> Computer::next(const Battle& b) {
    if (passed_) return std::nullopt;
    if (b.proiettili.attivo) {
        if (++waits_ > kMaxWaits) return pass_turn();
        return std::nullopt;
    }
    const uint64_t state = fingerprint(b);
    // The last command changed nothing: never again in this state.
    if (last_ && last_->first == state) no_ops_.insert(*last_);
    last_.reset();
    if (commands_ >= kMaxCommandsPerTurn) return pass_turn();

    while (true) {
        if (!goal_) {
            for (int i = 1; i <= b.last_wizard(); ++i) {
                if (done_.count(i)) continue;
                const auto g = choose_goal(b, team_, i);
                if (!g)
                    done_.insert(i);
                else if (!goal_ || g->score > goal_->score)
                    goal_ = g;
            }
            if (!goal_) return pass_turn();
        }
        auto c = goal_commands_ < kMaxCommandsPerGoal ? step_for(b, *goal_) : std::nullopt;
        if (c && !no_ops_.count({state, command_line(*c)})) {
            ++commands_;
            ++goal_commands_;
            last_ = {state, command_line(*c)};
            return c;
        }
        drop_goal();
    }
}

// The next command towards a goal, read afresh from the state; nothing once the
// goal is reached or can no longer be.
std::optional<Command> Computer::step_for(const Battle& b, const Goal& g) {
    const mago& w = b.maghi[static_cast<size_t>(g.wizard)];
    const auto at = cell_of(b, g.wizard);
    if (!at || w.turno_fatto || (g.act == Act::none && g.walk_to == *at && !g.summon))
        return std::nullopt;

    if (b.indice != g.wizard || !w.SELEZIONATO) {
        const mago& s = b.maghi[static_cast<size_t>(Battle::roster_slot(b.indice))];
        if (has_blocking_mode(s)) {
            // The selected wizard's armed blow keeps the selection: a press on it,
            // or a stance when it cannot be pressed, disarms it.
            if (const auto s_at = cell_of(b, b.indice); s_at && s.SELEZIONATO && !s.turno_fatto)
                return press_cell(*s_at);
            if (!s.turno_fatto) return click("Picture5");
            return std::nullopt;
        }
        return press_cell(*at);
    }

    if (g.act != Act::teleport && !(*at == g.walk_to)) {
        if (!w.MOD_PASSI) return press_cell(*at);
        const double d = straight_distance(g.walk_to.x - at->x, g.walk_to.y - at->y);
        // A wizard that has dashed is done the moment its points run out to
        // exactly 0, so it keeps a point over when it still means to act.
        if (d > w.MV || (w.scatto && w.MV - d == 0 && g.act != Act::none)) return click("Picture7");
        return press_cell(g.walk_to);
    }

    if (g.summon && b.occupante(g.summon->x, g.summon->y) == 0) {
        if (!w.evocazione) return click("magia", 8);
        return press_cell(*g.summon);
    }

    switch (g.act) {
        case Act::strike:
            if (!w.attacco_fisico) return act_button(g.act, w.classe);
            return press_cell(g.target);
        case Act::push:
            if (!w.mod_spinta) return act_button(g.act, w.classe);
            return press_cell(g.target);
        case Act::magic_attack:
        case Act::fire_arrow:
        case Act::magic_stone:
            if (!w.attacco_magico || b.GFX != projectile_kind(g.act))
                return act_button(g.act, w.classe);
            return press_cell(g.target);
        case Act::teleport:
            if (!w.teletrasporto) return act_button(g.act, w.classe);
            if (!w.MOD_PASSI) return press_cell(*at);
            return press_cell(g.target);
        case Act::none:
            return std::nullopt;
        default:
            return act_button(g.act, w.classe);
    }
}

}  // namespace zv::computer
