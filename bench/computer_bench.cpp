// How long the computer opponent takes to decide one command: at the start of
// its turn, where it weighs every wizard's every goal, on boards of several
// seeds and at several stages of a battle.
#include <benchmark/benchmark.h>

#include <memory>

#include "computer/computer.h"
#include "platform/quiet_platform.h"
#include "session/session.h"

namespace zv::computer {
namespace {

// A battle of `seed` after `turns` turns of the computer against itself.
struct Played {
    QuietPlatform platform;
    Session session{platform};

    Played(uint64_t seed, int turns) {
        session.start(seed);
        for (int t = 0; t < turns; ++t) {
            Computer player(t % 2 + 1);
            session.begin_turn(player, 100);
            while (session.computer_playing()) session.run_until(*session.next_due());
        }
    }
};

void BM_FirstDecisionOfATurn(benchmark::State& state) {
    const int turns = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Played>> battles;
    for (uint64_t seed = 1; seed <= 8; ++seed)
        battles.push_back(std::make_unique<Played>(seed, turns));
    size_t i = 0;
    for (auto _ : state) {
        const Played& p = *battles[i++ % battles.size()];
        Computer computer(turns % 2 + 1);
        benchmark::DoNotOptimize(computer.next(p.session.program().battle));
    }
}
BENCHMARK(BM_FirstDecisionOfATurn)->Arg(0)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv::computer
