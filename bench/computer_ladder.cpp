// zorvalis-ladder: how much stronger each level of the computer opponent is
// than the one below, as an Elo ladder over seeded battles. Each pair of
// levels plays the same seed twice, each level once as team 1 (which moves
// first), by the match rules: a side wins when every enemy wizard is out; when
// the last turn has passed first, the side with more hit points standing wins,
// and equal is a draw. Each level also plays itself, to show what moving first
// is worth.
//
//   build/zorvalis-ladder [--battles N] [--self N] [--turns T] [--pace MS]
//                         [--seed S] [--pairs 12,23,13] [--check-board] [--expect-order]
//                         [--weights STANDING,MANA,SIDE,GOALS,DOOM]
//                         [--limits WIDTH,CHOICES,REPLY_WIDTH,REPLY_CHOICES,AHEAD]
//
// --weights and --limits tune level 3 (see computer/plan.h), as its weights
// were tuned: each candidate against level 2 over the same seeds.
//
// Without --seed the first seed is drawn at random and printed.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "support/match.h"

namespace {

using namespace zv::computer;

struct Tally {
    int battles = 0;
    int wins = 0, draws = 0, losses = 0;       // of the first level named
    double score_first = 0, score_second = 0;  // its score as team 1, as team 2
    int as_first = 0, as_second = 0;
    long hp_a = 0, hp_b = 0;
    int faults = 0;
    int outright = 0;  // battles that ended with a side out

    double score() const { return (wins + 0.5 * draws) / battles; }
    // The score's standard error over the battles played.
    double error() const {
        const double s = score();
        const double var =
            (wins * (1 - s) * (1 - s) + draws * (0.5 - s) * (0.5 - s) + losses * s * s) / battles;
        return std::sqrt(var / battles);
    }
};

double elo(double score) {
    const double s = std::min(std::max(score, 0.001), 0.999);
    return -400 * std::log10(1 / s - 1);
}

std::string fixed(double v, int digits = 0) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << v;
    return out.str();
}

std::string pct(int n, int of) {
    return fixed(100.0 * n / of, 1) + "%";
}

// Level `a` against level `b` over `battles` battles from `first_seed` on:
// each seed twice, `a` first as team 1, then as team 2.
Tally play(int a, int b, int battles, MatchSetup setup, uint64_t first_seed, const Weights& w,
           const SearchLimits& limits) {
    Tally t;
    for (int n = 0; n < battles; ++n) {
        setup.seed = first_seed + static_cast<uint64_t>(n / 2);
        const bool a_first = n % 2 == 0;
        Computer one(1, a_first ? a : b), two(2, a_first ? b : a);
        one.tune(w, limits);
        two.tune(w, limits);
        const MatchResult r = play_match(setup, one, two);
        if (!r.broken.empty()) {
            ++t.faults;
            std::cerr << "seed " << setup.seed << ": " << r.broken << '\n';
        }
        const int hp_a = r.hp_standing[a_first ? 1 : 2], hp_b = r.hp_standing[a_first ? 2 : 1];
        const int won = victor(r);
        const double s = won == 0 ? 0.5 : (won == 1) == a_first ? 1 : 0;
        if (r.winner) ++t.outright;
        (s == 1 ? t.wins : s == 0 ? t.losses : t.draws)++;
        (a_first ? t.score_first : t.score_second) += s;
        ++(a_first ? t.as_first : t.as_second);
        t.hp_a += hp_a;
        t.hp_b += hp_b;
        ++t.battles;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int battles = 1000, self = -1;
    MatchSetup setup;
    std::optional<uint64_t> seed;
    std::string pairs = "12,23,13";
    bool expect_order = false;
    Weights weights;
    SearchLimits limits;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--check-board") {
            setup.check_board = true;
        } else if (arg == "--expect-order") {
            expect_order = true;
        } else if (value && arg == "--battles") {
            battles = std::atoi(argv[++i]);
        } else if (value && arg == "--self") {
            self = std::atoi(argv[++i]);
        } else if (value && arg == "--turns") {
            setup.turns = std::atoi(argv[++i]);
        } else if (value && arg == "--pace") {
            setup.pace = std::atoll(argv[++i]);
        } else if (value && arg == "--seed") {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (value && arg == "--weights") {
            std::istringstream in(argv[++i]);
            char comma = 0;
            in >> weights.standing >> comma >> weights.mana >> comma >> weights.side >> comma >>
                weights.goal_scores >> comma >> weights.doom;
        } else if (value && arg == "--limits") {
            std::istringstream in(argv[++i]);
            char comma = 0;
            in >> limits.width >> comma >> limits.choices >> comma >> limits.reply_width >> comma >>
                limits.reply_choices >> comma >> limits.turns_ahead;
        } else if (value && arg == "--pairs") {
            pairs = argv[++i];
        } else {
            std::cerr << "usage: zorvalis-ladder [--battles N] [--self N] [--turns T] [--pace MS] "
                         "[--seed S] [--pairs 12,23,13] [--check-board] [--expect-order] "
                         "[--weights S,M,SIDE,G,DOOM] [--limits W,C,RW,RC,AHEAD]\n";
            return 2;
        }
    }
    if (battles <= 0) return 2;
    if (self < 0) self = battles;
    const uint64_t first = seed ? *seed : std::random_device{}() % 1000000000;
    std::cout << "first seed " << first << ", " << setup.turns << " turns, a command every "
              << setup.pace << " ms\n\n"
              << "| levels (A vs B) | battles | A wins | draws | B wins | A's score | "
                 "Elo A − B (95% CI) | A's score as team 1 | as team 2 | A HP left | "
                 "B HP left | a side out |\n|---|---|---|---|---|---|---|---|---|---|---|---|"
              << std::endl;
    int faults = 0, played = 0;
    bool ordered = true;
    const std::clock_t started = std::clock();
    for (size_t p = 0; p + 1 < pairs.size(); p += 3) {
        const int hi = pairs[p + 1] - '0', lo = pairs[p] - '0';
        if (lo < kLowestLevel || hi > kHighestLevel || hi <= lo) return 2;
        const Tally t = play(hi, lo, battles, setup, first, weights, limits);
        faults += t.faults;
        played += t.battles;
        ordered = ordered && t.score() > 0.5;
        const double margin = 1.96 * t.error();
        std::cout << "| " << hi << " vs " << lo << " | " << t.battles << " | "
                  << pct(t.wins, t.battles) << " | " << pct(t.draws, t.battles) << " | "
                  << pct(t.losses, t.battles) << " | " << fixed(t.score(), 3) << " | "
                  << fixed(elo(t.score())) << " (" << fixed(elo(t.score() - margin)) << " to "
                  << fixed(elo(t.score() + margin)) << ") | "
                  << fixed(t.score_first / std::max(1, t.as_first), 3) << " | "
                  << fixed(t.score_second / std::max(1, t.as_second), 3) << " | "
                  << fixed(static_cast<double>(t.hp_a) / t.battles) << " | "
                  << fixed(static_cast<double>(t.hp_b) / t.battles) << " | "
                  << pct(t.outright, t.battles) << " |" << std::endl;
    }
    if (self > 0) {
        std::cout << "\n| level against itself | battles | team 1 wins | draws | team 2 wins | "
                     "team 1's score (95% CI) |\n|---|---|---|---|---|---|"
                  << std::endl;
        for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
            Tally t;
            for (int n = 0; n < self; ++n) {
                setup.seed = first + static_cast<uint64_t>(n);
                Computer one(1, level), two(2, level);
                const MatchResult r = play_match(setup, one, two);
                faults += r.broken.empty() ? 0 : 1;
                const int won = victor(r);
                (won == 1 ? t.wins : won == 2 ? t.losses : t.draws)++;
                ++t.battles;
                ++played;
            }
            const double margin = 1.96 * t.error();
            std::cout << "| " << level << " | " << t.battles << " | " << pct(t.wins, t.battles)
                      << " | " << pct(t.draws, t.battles) << " | " << pct(t.losses, t.battles)
                      << " | " << fixed(t.score(), 3) << " (" << fixed(t.score() - margin, 3)
                      << " to " << fixed(t.score() + margin, 3) << ") |" << std::endl;
        }
    }
    const double minutes = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC / 60;
    std::cout << "\n"
              << played << " battles in " << fixed(minutes * 60, 1)
              << " s of processor time: " << fixed(played / std::max(minutes, 1e-9))
              << " battles per processor minute" << std::endl;
    if (faults) std::cerr << faults << " battles broke the board's invariants\n";
    if (expect_order && !ordered) std::cerr << "a level did not beat the one below it\n";
    return faults == 0 && (ordered || !expect_order) ? 0 : 1;
}
