#include "computer/goal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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
// Mean damage of the three trap kinds.
constexpr std::array<double, 4> kTrapDamage{0, 15.5, 35.5, 75.5};

constexpr std::array<CellPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool on_shown_board(int x, int y) {
    return x >= 1 && x <= 15 && y >= 1 && y <= 18;
}

// Plain floor with nothing on it that hurts or hides: where a wizard may stand.
bool safe_floor(const Battle& b, int x, int y) {
    return x >= 1 && x <= 15 && y >= 3 && y <= 17 && b.tipo_cella(x, y) == 0 &&
           b.trappole(x, y) == 0 && b.fossi(x, y) == 0;
}

double dist(CellPos a, CellPos b) {
    return straight_distance(a.x - b.x, a.y - b.y);
}

struct Enemy {
    int slot;
    CellPos at;
    const mago* m;
};

struct Situation {
    const Battle& b;
    int team;
    int wizard;
    const mago& w;
    CellPos from;
    std::vector<Enemy> enemies;
};

// Hit points taken and what taking them is worth: a little more on a weaker
// enemy, so that of two blows alike the team's fall on one wizard. Only a
// little: a team that hunts kills hard wins a race that the side moving first
// wins four times in five against itself.
double damage_value(const mago& e, double damage) {
    if (damage <= 0) return 0;
    const double hp = std::max(0, static_cast<int>(e.hp));
    const double taken = std::min(damage, hp);
    return taken * (1 + 0.05 * (1 - hp / std::max(1, static_cast<int>(e.HPMAX))));
}

double spell_power(const mago& w) {
    return w.mente + w.mente_temp;
}

struct Option {
    Act act;
    double value;
};

// The best blow from a cell at one enemy.
Option best_attack(const Situation& s, CellPos at, const Enemy& e) {
    const mago& w = s.w;
    const mago& t = *e.m;
    Option best{Act::none, 0};
    auto consider = [&](Act act, double value) {
        if (value > best.value) best = {act, value};
    };
    const double d = dist(at, e.at);
    if (d <= 4 && w.mp >= 10) {
        const double magic_defence = t.scudomagico ? 1e9 : t.difesa_magica;
        consider(Act::magic_attack, damage_value(t, spell_power(w) + 12 - magic_defence) - 1);
        if (w.classe == 1)
            consider(Act::fire_arrow, damage_value(t, spell_power(w) + 17 - magic_defence) - 2);
        if (w.classe == 2 || w.classe == 3)
            consider(
                Act::magic_stone,
                damage_value(t, spell_power(w) + 14 - t.difesa_fisica - t.difesa_fisica_temp) - 2);
    }
    if (d == 1) {
        const double blow =
            w.corpo + 7 + (w.bastonefuoco ? 5 : 0) - t.difesa_fisica - t.difesa_fisica_temp;
        consider(Act::strike, damage_value(t, blow));
        const CellPos beyond{2 * e.at.x - at.x, 2 * e.at.y - at.y};
        if (s.b.occupante(beyond.x, beyond.y) == 0) {
            double push = 1;
            if (!on_shown_board(beyond.x, beyond.y))
                push = kPushedOffValue;
            else if (const int trap = static_cast<int>(s.b.trappole(beyond.x, beyond.y));
                     trap >= 1 && trap <= 3 && !t.ferito_trappola)
                push = damage_value(t, kTrapDamage[static_cast<size_t>(trap)]);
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
    for (const CellPos step : kSteps) {
        const int trap = static_cast<int>(s.b.trappole(at.x + step.x, at.y + step.y));
        if (trap >= 1 && trap <= 3) risk += 0.15 * kTrapDamage[static_cast<size_t>(trap)];
    }
    for (const Enemy& e : s.enemies)
        if (dist(at, e.at) <= 8) risk += 1.5;
    return risk;
}

// What the enemies' magic projectiles would take from the wizard in their
// next turn, weighed by how likely they are to aim at it: the most wounded
// wizard of the team draws their fire.
double magic_threat(const Situation& s) {
    const mago& w = s.w;
    double threat = 0;
    for (const Enemy& e : s.enemies)
        if (e.m->mp >= 10)
            threat +=
                std::max(0.0, spell_power(*e.m) + (e.m->classe == 1 ? 17 : 12) - w.difesa_magica);
    bool most_wounded = w.hp < w.HPMAX;
    int team = 1;
    for (int i = 1; i <= s.b.last_wizard(); ++i) {
        const mago& m = s.b.maghi[static_cast<size_t>(i)];
        if (i == s.wizard || m.GIOCATORE != s.team || !m.vivo) continue;
        ++team;
        if (m.hp <= w.hp) most_wounded = false;
    }
    return most_wounded ? threat : threat / team;
}

// What a raised shield saves: the hit points the threat would take, and the
// wizard itself when the threat would kill it.
double shield_value(const Situation& s) {
    const double threat = magic_threat(s);
    const double hp = std::max(0, static_cast<int>(s.w.hp));
    return threat >= hp ? hp * 0.5 : threat * 0.3;
}

// The action worth taking where no enemy can be hit, and what it is worth.
Option best_own_action(const Situation& s) {
    const mago& w = s.w;
    Option best{Act::charge, 3};
    auto consider = [&](Act act, double value) {
        if (value > best.value) best = {act, value};
    };
    if (w.difesa_fisica_temp < 5) consider(Act::stance, 3.5);
    if (w.classe == 3 && w.mp >= 20) consider(Act::stone_skin, (w.difesa_fisica_temp < 5) ? 5 : 1);
    if (w.classe == 1 && w.mp >= 10 && !w.bastonefuoco) consider(Act::fire_sword, 2.5);
    if (w.mp < w.MPMAX) {
        const double gain = std::min(w.MPMAX / 10, w.MPMAX - w.mp);
        consider(Act::meditate, gain * (w.mp < 15 ? 1.0 : 0.3));
    }
    if (w.mp >= 20 && !w.scudomagico) consider(Act::shield, shield_value(s) - 2);
    return best;
}

// Where a wounded wizard is safest: the floor cell farthest from every enemy.
std::optional<CellPos> refuge(const Situation& s) {
    std::optional<CellPos> best;
    double best_gap = 0;
    for (int x = 1; x <= 15; ++x)
        for (int y = 3; y <= 17; ++y) {
            if (!safe_floor(s.b, x, y) || s.b.occupante(x, y) != 0) continue;
            double gap = 1e9;
            for (const Enemy& e : s.enemies) gap = std::min(gap, dist({x, y}, e.at));
            if (gap > best_gap) best_gap = gap, best = CellPos{x, y};
        }
    return best;
}

// A free cell beside `at` on the way to the nearest enemy, for a figure that
// stands in the way.
std::optional<CellPos> guard_cell(const Situation& s, CellPos at) {
    const Enemy* nearest = nullptr;
    for (const Enemy& e : s.enemies)
        if (!nearest || dist(at, e.at) < dist(at, nearest->at)) nearest = &e;
    if (!nearest) return std::nullopt;
    std::optional<CellPos> best;
    for (const CellPos step : kSteps) {
        const CellPos c{at.x + step.x, at.y + step.y};
        if (!safe_floor(s.b, c.x, c.y) || s.b.occupante(c.x, c.y) != 0) continue;
        if (!best || dist(c, nearest->at) < dist(*best, nearest->at)) best = c;
    }
    return best;
}

}  // namespace

std::optional<CellPos> cell_of(const Battle& b, int slot) {
    const mago& m = b.maghi[static_cast<size_t>(slot)];
    const CellPos at{static_cast<int>(std::lround(m.POSX)), static_cast<int>(std::lround(m.POSY))};
    if (!m.vivo || !on_shown_board(at.x, at.y) || b.occupante(at.x, at.y) != slot)
        return std::nullopt;
    return at;
}

std::optional<Goal> choose_goal(const Battle& b, int team, int wizard) {
    const mago& w = b.maghi[static_cast<size_t>(wizard)];
    const auto from = cell_of(b, wizard);
    if (!from || w.GIOCATORE != team || w.turno_fatto) return std::nullopt;
    Situation s{b, team, wizard, w, *from, {}};
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        if (m.GIOCATORE == team) continue;
        if (const auto at = cell_of(b, i)) s.enemies.push_back({i, *at, &m});
    }

    const Option own = best_own_action(s);
    Goal best{wizard, *from, std::nullopt, own.act, *from, own.value - exposure(s, *from)};
    // A raised shield falls when the wizard is pressed again: leaving it be keeps it up.
    if (w.scudomagico && shield_value(s) > best.score)
        best = {wizard, *from, std::nullopt, Act::none, *from, shield_value(s)};
    // An armed teleport turns every walk into a jump that ends the turn.
    const double reach = w.teletrasporto ? 0 : std::max(0.0, w.MV) + kMaxDashes;
    for (int x = 1; x <= 15; ++x)
        for (int y = 3; y <= 17; ++y) {
            const CellPos at{x, y};
            const bool stay = at == *from;
            if (!stay && (!safe_floor(b, x, y) || b.occupante(x, y) != 0)) continue;
            const double d = dist(*from, at);
            if (d > reach) continue;
            const double dashes = std::max(0.0, std::ceil(d - w.MV));
            const double base = -exposure(s, at) - dashes * kDashCost - (stay ? 0 : 0.1);
            for (const Enemy& e : s.enemies) {
                const Option o = best_attack(s, at, e);
                if (o.act != Act::none && base + o.value > best.score)
                    best = {wizard, at, std::nullopt, o.act, e.at, base + o.value};
            }
            if (base + own.value > best.score)
                best = {wizard, at, std::nullopt, own.act, at, base + own.value};
        }

    if (w.hp <= 35 && w.mp >= 50 && !s.enemies.empty() && w.classe <= 2) {
        if (const auto safe = refuge(s); safe && best.act != Act::strike) {
            const double value = 12 - exposure(s, *safe);
            if (value > best.score)
                best = {wizard, *from, std::nullopt, Act::teleport, *safe, value};
        }
    }
    if (w.classe == 3 && w.mp >= 20 && w.hp < 70 && best.act != Act::teleport)
        best.summon = guard_cell(s, best.walk_to);
    return best;
}

}  // namespace zv::computer
