#include "computer/computer.h"

#include <bit>

#include "battle/schools.h"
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

// The spell icon of a wizard's school that casts `spell`, if it knows it.
std::optional<Command> spell_icon_for(Spell spell, double classe) {
    const School* school = school_of(classe);
    if (!school) return std::nullopt;
    for (int k = 0; k < kIconsPerSchool; ++k)
        if (school->icons[static_cast<size_t>(k)].spell == spell)
            return click("magia", static_cast<int>(school - kSchools.data()) * kIconsPerSchool + k);
    return std::nullopt;
}

// The button or spell icon that arms or casts an act, for a wizard of a class.
std::optional<Command> act_button(Act act, double classe) {
    switch (act) {
        case Act::strike:
            return click("Picture2");
        case Act::push:
            return click("Picture6");
        case Act::magic_attack:
            return click("Picture8");
        case Act::fire_arrow:
            return spell_icon_for(Spell::FireArrow, classe);
        case Act::magic_stone:
            return spell_icon_for(Spell::MagicStone, classe);
        case Act::fire_sword:
            return spell_icon_for(Spell::FireSword, classe);
        case Act::stone_skin:
            return spell_icon_for(Spell::StoneSkin, classe);
        case Act::stance:
            return click("Picture5");
        case Act::meditate:
            return click("Picture4");
        case Act::shield:
            return click("Picture9");
        case Act::teleport:
            return spell_icon_for(Spell::Teleport, classe);
        case Act::charge:
            return click("Picture10");
        case Act::none:
            break;
    }
    return std::nullopt;
}

// A wizard struck by a trap is thrown off it a moment later: until then the
// board is about to change under the computer's eyes.
bool throw_off_coming(const Battle& b) {
    return b.timers.enabled(TimerId::timer_colpito_trappola);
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
    turn_started_ = false;
}

void Computer::note_turn_start(const Battle& b) {
    turn_started_ = true;
    for (int i = 1; i <= kWizards; ++i) {
        const auto at = cell_of(b, i);
        auto& start = turn_start_[static_cast<size_t>(i)];
        came_from_[static_cast<size_t>(i)] = start && at && !(*start == *at) ? start : std::nullopt;
        start = at;
    }
    double hp = 0;
    for (int i = 1; i <= kWizards; ++i)
        if (cell_of(b, i)) hp += b.maghi[static_cast<size_t>(i)].hp;
    quiet_turns_ = board_hp_ == hp ? quiet_turns_ + 1 : 0;
    board_hp_ = hp;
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

std::optional<Goal> Computer::choose(const Battle& b) const {
    Sketch s = sketch_of(b);
    for (int i : done_) s.w[static_cast<size_t>(i)].done = true;
    if (level_ >= 3 && quiet_turns_ < kPatience)
        return plan_first_goal(s, team_, weights_, limits_, came_from_);
    const Style& style = level_ <= 1 ? kPlainStyle : kSharpStyle;
    std::optional<Goal> best;
    for (int i = 1; i <= s.wizards; ++i)
        for (const Goal& g :
             choose_goals(s, team_, i, style, 1, came_from_[static_cast<size_t>(i)]))
            if (!best || g.score > best->score) best = g;
    return best;
}

std::optional<Command> Computer::next(const Battle& b) {
    if (passed_) return std::nullopt;
    if (b.proiettili.attivo || throw_off_coming(b)) {
        if (++waits_ > kMaxWaits) return pass_turn();
        return std::nullopt;
    }
    waits_ = 0;
    if (!turn_started_) note_turn_start(b);
    const uint64_t state = fingerprint(b);
    // The last command changed nothing: never again in this state.
    if (last_ && last_->first == state) no_ops_.insert(*last_);
    last_.reset();
    if (commands_ >= kMaxCommandsPerTurn) return pass_turn();

    while (true) {
        // A blow aimed at an enemy that has moved since (a trap threw it off)
        // is weighed again from the board as it is now.
        if (goal_ && goal_->target_slot && cell_of(b, goal_->target_slot) != goal_->target) {
            goal_.reset();
            goal_commands_ = 0;
        }
        if (!goal_) {
            goal_ = choose(b);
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
        if (!w.evocazione) return spell_icon_for(Spell::Summoning, w.classe);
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
