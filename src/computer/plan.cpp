#include "computer/plan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <vector>

#include "computer/outcome.h"

namespace zv::computer {
namespace {

struct Node {
    Sketch s;
    double score = 0;  // the goal scores of the plan so far
    std::optional<Goal> first;
};

using Came = std::array<std::optional<CellPos>, kWizards + 1>;

void mix(uint64_t& h, double v) {
    h = (h ^ std::bit_cast<uint64_t>(v + 0.0)) * 1099511628211ULL;
}

// A digest of what the goals of a plan change on the sketch: two plans that
// differ only in the order their wizards act leave the same board.
uint64_t digest(const Sketch& s) {
    uint64_t h = 14695981039346656037ULL;
    for (int i = 1; i <= s.wizards; ++i) {
        const Figure& f = s.w[static_cast<size_t>(i)];
        for (double v : {f.hp, f.mp, f.mind, f.defence_bonus, f.doom, static_cast<double>(f.at.x),
                         static_cast<double>(f.at.y)})
            mix(h, v);
        for (bool b : {f.standing, f.done, f.shield, f.sword, f.trapped}) mix(h, b ? 1 : 0);
    }
    return h;
}

// The `width` best of `nodes` by their goal scores, one of each board.
void keep_best(std::vector<Node>& nodes, size_t width) {
    std::vector<size_t> order(nodes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return nodes[a].score > nodes[b].score; });
    std::vector<uint64_t> seen;
    std::vector<Node> kept;
    for (size_t i = 0; i < order.size() && kept.size() < width; ++i) {
        const Node& n = nodes[order[i]];
        const uint64_t d = digest(n.s);
        if (std::find(seen.begin(), seen.end(), d) != seen.end()) continue;
        seen.push_back(d);
        kept.push_back(n);
    }
    nodes = std::move(kept);
}

// The plans of `team` for the rest of its turn, `width` kept at each step by
// the sum of their goal scores.
std::vector<Node> plans(const Sketch& start, int team, int width, size_t choices,
                        const Came* came_from) {
    std::vector<Node> beam{{start, 0, std::nullopt}};
    std::vector<Node> done;
    while (!beam.empty()) {
        std::vector<Node> next;
        for (const Node& n : beam) {
            bool grew = false;
            for (int i = 1; i <= n.s.wizards; ++i) {
                const auto from = came_from ? (*came_from)[static_cast<size_t>(i)] : std::nullopt;
                for (const Goal& g : choose_goals(n.s, team, i, kSharpStyle, choices, from)) {
                    Node child{n.s, n.score + g.score, n.first ? n.first : g};
                    play_out(child.s, g);
                    next.push_back(child);
                    grew = true;
                }
            }
            if (!grew) done.push_back(n);
        }
        keep_best(next, static_cast<size_t>(width));
        beam = std::move(next);
    }
    return done;
}

// Plays `team`'s turn on the sketch as level 2 would: its best goal first,
// then the best of what is left; then the turn passes.
void play_greedy_turn(Sketch& s, int team) {
    const std::vector<Node> plan = plans(s, team, 1, 1, nullptr);
    if (!plan.empty()) s = plan.front().s;
    pass_turn(s);
}

}  // namespace

double evaluate(const Sketch& s, int team, const Weights& w) {
    double v = 0;
    for (int i = 1; i <= s.wizards; ++i) {
        const Figure& f = s.w[static_cast<size_t>(i)];
        if (!f.standing) continue;
        double worth = std::max(0.0, f.hp) + w.standing + w.mana * f.mp;
        if (f.at.x == 1 || f.at.x == 15) worth -= w.side;
        worth *= 1 - w.doom * f.doom;
        v += f.team == team ? worth : -worth;
    }
    return v;
}

std::optional<Goal> plan_first_goal(const Sketch& s, int team, const Weights& w,
                                    const SearchLimits& limits, const Came& came_from) {
    std::optional<Goal> best;
    double best_value = 0;
    int enemy = 0;
    for (int i = 1; i <= s.wizards; ++i)
        if (s.w[static_cast<size_t>(i)].team != team) enemy = s.w[static_cast<size_t>(i)].team;
    for (const Node& plan : plans(s, team, limits.width, limits.choices, &came_from)) {
        if (!plan.first) continue;
        Sketch after = plan.s;
        pass_turn(after);
        // The enemy answers with the plan that leaves it the best board.
        std::optional<double> value;
        for (const Node& reply :
             plans(after, enemy, limits.reply_width, limits.reply_choices, nullptr)) {
            Sketch end = reply.s;
            // The turns after the answer, when it looks further: each side in
            // turn plays its best goals.
            pass_turn(end);
            for (int turn = 2; turn <= limits.turns_ahead; ++turn)
                play_greedy_turn(end, turn % 2 == 0 ? team : enemy);
            if (const double v = evaluate(end, team, w); !value || v < *value) value = v;
        }
        if (!value) value = evaluate(after, team, w);
        *value += w.goal_scores * plan.score;
        if (!best || *value > best_value) best = plan.first, best_value = *value;
    }
    return best;
}

}  // namespace zv::computer
