#include "computer/goal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/schools.h"

namespace zv::computer {
namespace {

// How far a wizard may dash in one turn: each dash is one more command, and a
// longer reach makes every wizard reachable, so that the side that moves
// first strikes first everywhere.
constexpr int kMaxDashes = 3;
// What one dash costs in the score: the time a person watches it take.
constexpr double kDashCost = 0.4;
// A wizard pushed off the board can never act again.
constexpr double kPushedOffValue = 45;
// Walking straight back to where the wizard came from, without a blow to deal
// there: a person would call it dithering.
constexpr double kReturnCost = 4;
// Mean damage of the three trap kinds.
constexpr std::array<double, 4> kTrapDamage{0, 15.5, 35.5, 75.5};

constexpr std::array<CellPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

struct Enemy {
    int slot;
    const Figure* f;
};

struct Situation {
    const Sketch& s;
    const Style& style;
    int team;
    int wizard;
    const Figure& w;
    std::vector<Enemy> enemies;
};

bool knows(const Figure& f, Spell spell) {
    const School* school = school_of(f.classe);
    return school && std::any_of(school->icons.begin(), school->icons.end(),
                                 [&](const SpellIcon& i) { return i.spell == spell; });
}

// What a blow whose five rolls deal `lowest` to `lowest + 4` before the
// target's defence (already taken off) is worth: the hit points it takes, a
// little more on a weaker enemy, so that of two blows alike the team's fall on
// one wizard. Only a little: a team that hunts kills hard wins a race that the
// side moving first wins four times in five against itself.
double blow_value(const Situation& s, const Figure& e, double lowest) {
    const double hp = std::max(0.0, e.hp);
    const double focus = 1 + 0.05 * (1 - hp / std::max(1.0, e.hp_max));
    if (!s.style.weighs_rolls) {
        const double mean = lowest + 2;
        return mean <= 0 ? 0 : std::min(mean, hp) * focus;
    }
    double taken = 0, kills = 0;
    for (int r = 0; r < 5; ++r) {
        const double d = std::max(0.0, lowest + r);
        taken += std::min(d, hp) / 5;
        if (d >= hp) kills += 0.2;
    }
    return taken * focus + s.style.kill_bonus * kills;
}

struct Option {
    Act act;
    double value;
};

// The best blow from a cell at one enemy.
Option best_attack(const Situation& s, CellPos at, CellPos enemy_at, const Figure& t) {
    const Figure& w = s.w;
    Option best{Act::none, 0};
    auto consider = [&](Act act, double value) {
        if (value > best.value) best = {act, value};
    };
    const double d = dist(at, enemy_at);
    if (d <= 4 && w.mp >= 10) {
        const double magic_defence = t.shield ? 1e9 : t.magic_defence;
        consider(Act::magic_attack, blow_value(s, t, w.mind + 10 - magic_defence) - 1);
        if (knows(w, Spell::FireArrow))
            consider(Act::fire_arrow, blow_value(s, t, w.mind + 15 - magic_defence) - 2);
        if (knows(w, Spell::MagicStone))
            consider(Act::magic_stone,
                     blow_value(s, t, w.mind + 12 - t.defence - t.defence_bonus) - 2);
    }
    if (d == 1) {
        consider(Act::strike,
                 blow_value(s, t, w.body + 5 + (w.sword ? 5 : 0) - t.defence - t.defence_bonus));
        const CellPos beyond{2 * enemy_at.x - at.x, 2 * enemy_at.y - at.y};
        if (s.s.on(beyond) == 0) {
            double push = 1;
            if (!on_shown_board(beyond))
                push = kPushedOffValue;
            else if (const int trap = s.s.trap(beyond.x, beyond.y); trap != 0 && !t.trapped)
                push = blow_value(s, t, kTrapDamage[static_cast<size_t>(trap)] - 2);
            consider(Act::push, push);
        }
    }
    return best;
}

// How exposed a wizard is on a cell: at the board's side an enemy can push it
// off, beside a trap an enemy can push it in, and near enemies it is in reach
// of their spells without their dashing.
double exposure(const Situation& s, CellPos at) {
    double risk = 0;
    if (at.x == 1 || at.x == 15) risk += 6;
    for (const CellPos step : kSteps)
        if (const int trap = s.s.trap(at.x + step.x, at.y + step.y))
            risk += 0.15 * kTrapDamage[static_cast<size_t>(trap)];
    for (const Enemy& e : s.enemies)
        if (dist(at, e.f->at) <= 8) risk += 1.5;
    return risk;
}

// What the enemies' magic projectiles would take from the wizard in their
// next turn, weighed by how likely they are to aim at it: the most wounded
// wizard of the team draws their fire. A style that knows the stone counts
// only the projectiles a shield stops.
double magic_threat(const Situation& s) {
    const Figure& w = s.w;
    double threat = 0;
    for (const Enemy& e : s.enemies) {
        if (e.f->mp < 10 || (s.style.shield_knows_stones && knows(*e.f, Spell::MagicStone)))
            continue;
        const double power = e.f->mind + (knows(*e.f, Spell::FireArrow) ? 17 : 12);
        threat += std::max(0.0, power - w.magic_defence);
    }
    bool most_wounded = w.hp < w.hp_max;
    int team = 1;
    for (int i = 1; i <= s.s.wizards; ++i) {
        const Figure& m = s.s.w[static_cast<size_t>(i)];
        if (i == s.wizard || m.team != s.team || !m.standing) continue;
        ++team;
        if (m.hp <= w.hp) most_wounded = false;
    }
    return most_wounded ? threat : threat / team;
}

// What a raised shield saves: the hit points the threat would take, and the
// wizard itself when the threat would kill it.
double shield_value(const Situation& s) {
    const double threat = magic_threat(s);
    const double hp = std::max(0.0, s.w.hp);
    return threat >= hp ? hp * 0.5 : threat * 0.3;
}

// The action worth taking where no enemy can be hit, and what it is worth.
Option best_own_action(const Situation& s) {
    const Figure& w = s.w;
    Option best{Act::charge, 3};
    auto consider = [&](Act act, double value) {
        if (value > best.value) best = {act, value};
    };
    if (w.defence_bonus < 5) consider(Act::stance, 3.5);
    if (knows(w, Spell::StoneSkin) && w.mp >= 20)
        consider(Act::stone_skin, (w.defence_bonus < 5) ? 5 : 1);
    if (knows(w, Spell::FireSword) && w.mp >= 10 && !w.sword) consider(Act::fire_sword, 2.5);
    if (w.mp < w.mp_max) {
        const double gain = std::min(w.mp_max / 10, w.mp_max - w.mp);
        consider(Act::meditate, gain * (w.mp < 15 ? 1.0 : 0.3));
    }
    if (w.mp >= 20 && !w.shield) consider(Act::shield, shield_value(s) - 2);
    return best;
}

// Where a wounded wizard is safest: the floor cell farthest from every enemy.
std::optional<CellPos> refuge(const Situation& s) {
    std::optional<CellPos> best;
    double best_gap = 0;
    for (int x = 1; x <= 15; ++x)
        for (int y = 3; y <= 17; ++y) {
            if (!s.s.open({x, y})) continue;
            double gap = 1e9;
            for (const Enemy& e : s.enemies) gap = std::min(gap, dist({x, y}, e.f->at));
            if (gap > best_gap) best_gap = gap, best = CellPos{x, y};
        }
    return best;
}

// A free cell beside `at` on the way to the nearest enemy, for a figure that
// stands in the way.
std::optional<CellPos> guard_cell(const Situation& s, CellPos at) {
    const Enemy* nearest = nullptr;
    for (const Enemy& e : s.enemies)
        if (!nearest || dist(at, e.f->at) < dist(at, nearest->f->at)) nearest = &e;
    if (!nearest) return std::nullopt;
    std::optional<CellPos> best;
    for (const CellPos step : kSteps) {
        const CellPos c{at.x + step.x, at.y + step.y};
        if (c.y < 3 || c.y > 17 || !s.s.open(c)) continue;
        if (!best || dist(c, nearest->f->at) < dist(*best, nearest->f->at)) best = c;
    }
    return best;
}

// The best goal for each act and target, kept as they are found.
class Shortlist {
  public:
    void offer(const Goal& g) {
        Goal& kept =
            best_[static_cast<size_t>(g.act) * (kWizards + 1) + static_cast<size_t>(g.target_slot)];
        if (!kept.wizard || g.score > kept.score) kept = g;
    }
    std::vector<Goal> best(size_t count) const {
        std::vector<Goal> out;
        for (const Goal& g : best_)
            if (g.wizard) out.push_back(g);
        const size_t n = std::min(count, out.size());
        std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n), out.end(),
                          [](const Goal& a, const Goal& b) { return a.score > b.score; });
        out.resize(n);
        return out;
    }

  private:
    std::array<Goal, (static_cast<size_t>(Act::teleport) + 1) * (kWizards + 1)> best_{};
};

}  // namespace

std::optional<CellPos> cell_of(const Battle& b, int slot) {
    const mago& m = b.maghi[static_cast<size_t>(slot)];
    const CellPos at{static_cast<int>(std::lround(m.POSX)), static_cast<int>(std::lround(m.POSY))};
    if (!m.vivo || !on_shown_board(at) || b.occupante(at.x, at.y) != slot) return std::nullopt;
    return at;
}

std::vector<Goal> choose_goals(const Sketch& sk, int team, int wizard, const Style& style,
                               size_t count, std::optional<CellPos> came_from) {
    const Figure& w = sk.w[static_cast<size_t>(wizard)];
    if (!w.standing || w.team != team || w.done) return {};
    const CellPos from = w.at;
    Situation s{sk, style, team, wizard, w, {}};
    for (int i = 1; i <= sk.wizards; ++i) {
        const Figure& m = sk.w[static_cast<size_t>(i)];
        if (m.team != team && m.standing) s.enemies.push_back({i, &m});
    }

    Shortlist list;
    const Option own = best_own_action(s);
    list.offer({wizard, from, std::nullopt, own.act, from, 0, own.value - exposure(s, from)});
    // A raised shield falls when the wizard is pressed again: leaving it be keeps it up.
    if (w.shield) list.offer({wizard, from, std::nullopt, Act::none, from, 0, shield_value(s)});
    // An armed teleport turns every walk into a jump that ends the turn.
    const double reach = w.teleport_armed ? 0 : std::max(0.0, w.mv) + kMaxDashes;
    for (int x = 1; x <= 15; ++x)
        for (int y = 3; y <= 17; ++y) {
            const CellPos at{x, y};
            const bool stay = at == from;
            if (!stay && !sk.open(at)) continue;
            const double d = dist(from, at);
            if (d > reach) continue;
            const double dashes = std::max(0.0, std::ceil(d - w.mv));
            const double base = -exposure(s, at) - dashes * kDashCost - (stay ? 0 : 0.1);
            const double back = came_from && at == *came_from && !stay ? kReturnCost : 0;
            for (const Enemy& e : s.enemies) {
                const Option o = best_attack(s, at, e.f->at, *e.f);
                if (o.act != Act::none)
                    list.offer({wizard, at, std::nullopt, o.act, e.f->at, e.slot, base + o.value});
            }
            list.offer({wizard, at, std::nullopt, own.act, at, 0, base - back + own.value});
        }

    if (w.hp <= 35 && w.mp >= 50 && !s.enemies.empty() && knows(w, Spell::Teleport)) {
        if (const auto safe = refuge(s))
            list.offer(
                {wizard, from, std::nullopt, Act::teleport, *safe, 0, 12 - exposure(s, *safe)});
    }
    std::vector<Goal> goals = list.best(count);
    // A figure at its side stands in the enemies' way; summoning it costs no
    // action, so it comes before one.
    if (knows(w, Spell::Summoning) && w.mp >= 20 && w.hp < 70)
        for (Goal& g : goals)
            if (g.act != Act::teleport && g.act != Act::none) g.summon = guard_cell(s, g.walk_to);
    return goals;
}

std::optional<Goal> choose_goal(const Battle& b, int team, int wizard, const Style& style) {
    auto goals = choose_goals(sketch_of(b), team, wizard, style, 1);
    if (goals.empty()) return std::nullopt;
    return goals.front();
}

}  // namespace zv::computer
