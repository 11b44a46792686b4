// What the window's clock costs between frames: the session looks ahead for
// the next moment the player could see or hear a change, on a copy of the
// battle, each time the window wakes.
#include <benchmark/benchmark.h>

#include "platform/quiet_platform.h"
#include "session/session.h"

namespace zv {
namespace {

constexpr uint64_t kSeed = 7;
constexpr int64_t kHorizon = 1000;  // the window sleeps at most a second

void look_ahead(benchmark::State& state, bool selected) {
    QuietPlatform platform;
    Session session(platform);
    session.start(kSeed);
    session.run_until(500);
    if (selected) {
        const mago& first = session.program().battle.maghi[1];
        session.submit(Command::press(32 * (first.POSX - 1) + 16, 32 * (first.POSY - 1) + 16),
                       session.now());
    }
    session.run_until(1000);
    // The window as it idles: ask, sleep until then, let the rules catch up.
    for (auto _ : state) {
        const auto change = session.next_change(kHorizon);
        state.PauseTiming();
        session.run_until(change.value_or(session.now() + kHorizon));
        state.ResumeTiming();
    }
}

void BM_next_change_idle(benchmark::State& state) {
    look_ahead(state, false);
}
BENCHMARK(BM_next_change_idle);

void BM_next_change_selected(benchmark::State& state) {
    look_ahead(state, true);
}
BENCHMARK(BM_next_change_selected);

}  // namespace
}  // namespace zv
