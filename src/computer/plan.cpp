#include "computer/plan.h"

#include <algorithm>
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
        const size_t keep = std::min(next.size(), static_cast<size_t>(width));
        std::partial_sort(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(keep),
                          next.end(),
                          [](const Node& a, const Node& b) { return a.score > b.score; });
        next.resize(keep);
        beam = std::move(next);
    }
    return done;
}

}  // namespace

double evaluate(const Sketch& s, int team, const Weights& w) {
    double v = 0;
    for (int i = 1; i <= s.wizards; ++i) {
        const Figure& f = s.w[static_cast<size_t>(i)];
        if (!f.standing) continue;
        double worth = std::max(0.0, f.hp) + w.standing + w.mana * f.mp;
        if (f.at.x == 1 || f.at.x == 15) worth -= w.side;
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
             plans(after, enemy, limits.reply_width, limits.reply_choices, nullptr))
            if (const double v = evaluate(reply.s, team, w); !value || v < *value) value = v;
        if (!value) value = evaluate(after, team, w);
        *value += w.goal_scores * plan.score;
        if (!best || *value > best_value) best = plan.first, best_value = *value;
    }
    return best;
}

}  // namespace zv::computer
