// What the page's game does each time the page wakes on an idle battle: the
// rules catch up to the wake, the surfaces' changes are taken, and the
// screen's state and the events are written out for the page's script.
#include <benchmark/benchmark.h>

#include <array>

#include "sheet_pictures.h"
#include "web/page_model.h"
#include "web/surface_changes.h"
#include "web/web_game.h"

namespace zv {
namespace {

constexpr uint64_t kSeed = 7;
constexpr int64_t kHorizon = 1000;  // the page sleeps at most a second

void BM_page_wake(benchmark::State& state) {
    web::WebGame game;
    give_sheets_pictures(game.platform);
    web::WebOptions options;
    options.seed = kSeed;
    game.start(options);
    std::array<web::SurfaceChanges, kSurfaceCount> changes;
    size_t bytes = 0;
    for (auto _ : state) {
        game.run_until(game.next_change(kHorizon).value_or(game.now() + kHorizon));
        benchmark::DoNotOptimize(game.platform.take_events());
        game.platform.take_shown();
        for (size_t s = 0; s < changes.size(); ++s) {
            const auto surface = static_cast<Surface>(s);
            changes[s].take(game.platform.surface(surface), game.platform.take_drawn(surface));
            bytes += changes[s].rgba().size();
        }
        benchmark::DoNotOptimize(web::page_screen(game.program()));
    }
    state.counters["rgba_bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_page_wake);

}  // namespace
}  // namespace zv
