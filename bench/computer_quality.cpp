// zorvalis-quality: how well the computer opponent plays, over many seeded
// battles. Against a player who picks uniformly among its accepted commands,
// and against itself (each side in turn). A battle is won by the team with
// more hit points standing when the last turn has passed; equal is a draw.
//
//   build/zorvalis-quality [--battles N] [--turns T] [--pace MS] [--first-seed S]
//                          [--check-board] [--only random|self]
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "computer/computer.h"
#include "support/match.h"
#include "support/random_player.h"

namespace {

using namespace zv::computer;

struct Tally {
    // Indexed by what victor returns for a battle, so that value must be 0, 1 or 2; hp sums each
    // team's standing hit points at the end, and slot 0 stays unused.
    int wins[3] = {0, 0, 0};  // draws, team 1, team 2
    long hp[3] = {0, 0, 0};
    long commands = 0;
};

// Prints one table row with columns in the header's order: team 1 wins, team 2 wins, draws.
// Percentages and average HP use integer division, so 199 wins of 200 prints as 99% and fractions
// of a hit point are dropped.
void row(const std::string& name, const Tally& t, int battles) {
    auto pct = [&](int n) {
        return std::to_string(n * 100 / battles) + "% (" + std::to_string(n) + ")";
    };
    std::cout << "| " << name << " | " << battles << " | " << pct(t.wins[1]) << " | "
              << pct(t.wins[2]) << " | " << pct(t.wins[0]) << " | " << t.hp[1] / battles << " | "
              << t.hp[2] / battles << " |" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    int battles = 200;
    MatchSetup setup;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--check-board") {
            setup.check_board = true;
        } else if (value && arg == "--battles") {
            battles = std::atoi(argv[++i]);
        } else if (value && arg == "--turns") {
            setup.turns = std::atoi(argv[++i]);
        } else if (value && arg == "--pace") {
            setup.pace = std::atoll(argv[++i]);
        } else if (value && arg == "--first-seed") {
            setup.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (value && arg == "--only") {
            only = argv[++i];
        } else {
            std::cerr << "usage: zorvalis-quality [--battles N] [--turns T] [--pace MS] "
                         "[--first-seed S] [--check-board] [--only random|self]\n";
            return 2;
        }
    }
    // Rejects zero or negative counts because row divides by battles.
    if (battles <= 0) return 2;
    // Battle n of every run uses seed first + n, so each kind of match is played on the same
    // boards.
    const uint64_t first = setup.seed;
    std::cout << "| match (team 1 vs team 2) | battles | team 1 wins | team 2 wins | draws | "
                 "team 1 HP left | team 2 HP left |\n|---|---|---|---|---|---|---|"
              << std::endl;
    // Counts battles that broke the board's invariants across every run; any fault makes the exit
    // status 1.
    int faults = 0;
    // make1 and make2 build fresh players from each battle's seed, so no player state carries over
    // between battles.
    auto run = [&](const std::string& name, auto make1, auto make2) {
        Tally t;
        for (int n = 0; n < battles; ++n) {
            setup.seed = first + static_cast<uint64_t>(n);
            auto p1 = make1(setup.seed);
            auto p2 = make2(setup.seed);
            const MatchResult r = play_match(setup, p1, p2);
            if (!r.broken.empty()) {
                ++faults;
                std::cerr << "seed " << setup.seed << ": " << r.broken << '\n';
            }
            const int a = r.hp_standing[1], b = r.hp_standing[2];
            ++t.wins[victor(r)];
            t.hp[1] += a;
            t.hp[2] += b;
            t.commands += r.commands;
        }
        row(name, t, battles);
    };
    // The computer ignores the seed; its play depends only on the board.
    auto computer = [](int team) { return [team](uint64_t) { return Computer(team); }; };
    auto random = [](int team) {
        return [team](uint64_t seed) {
            // Gives each side its own stream: seed 5 gives team 1 the value 11 and team 2 the
            // value 12. The parity differs by team, so the two sides never share a value.
            return RandomPlayer(team, seed * 2 + static_cast<uint64_t>(team));
        };
    };
    // Plays the random player from both sides, so moving first is measured in both directions.
    if (only.empty() || only == "random") {
        run("computer vs random", computer(1), random(2));
        run("random vs computer", random(1), computer(2));
    }
    if (only.empty() || only == "self") run("computer vs computer", computer(1), computer(2));
    return faults == 0 ? 0 : 1;
}
