// Plays random battles on the headless runner and checks the board's
// invariants after every input. Prints the figures of the run; on the first
// fault, writes the script that reproduces it (`zorvalis-script FILE`) and
// exits 1.
//
//   random_play [--seeds N] [--inputs M] [--first-seed S] [--paint-every K]
//               [--fault-dir DIR] [--keep-scripts DIR]
//
// Every frame goes through the renderer; the pixels of one frame in K are drawn.
// With --keep-scripts, every battle's script is written there, to be replayed.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/script/runner.h"
#include "random_play/patterned_sheets.h"
#include "random_play/random_input.h"
#include "random_play/sampled_paint_platform.h"
#include "support/board_invariants.h"

namespace {

struct Options {
    long seeds = 10;
    long inputs = 1000;
    long first_seed = 1;
    long paint_every = 8;
    std::string fault_dir = ".";
    std::string keep_dir;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i], value = argv[i + 1];
        if (flag == "--fault-dir" || flag == "--keep-scripts") {
            (flag == "--fault-dir" ? o.fault_dir : o.keep_dir) = value;
            continue;
        }
        long* target = flag == "--seeds"         ? &o.seeds
                       : flag == "--inputs"      ? &o.inputs
                       : flag == "--first-seed"  ? &o.first_seed
                       : flag == "--paint-every" ? &o.paint_every
                                                 : nullptr;
        if (!target) return false;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), *target);
        if (ec != std::errc() || end != value.data() + value.size() || *target < 0) return false;
    }
    return argc % 2 == 1 && o.paint_every > 0;
}

// The times of the events logged since the last call.
std::vector<double> event_times(zv::script::ScriptPlatform& platform) {
    std::vector<double> times;
    const zv::Json events = platform.take_events();
    for (long i = 0; const zv::Json* e = events.at(i); ++i)
        times.push_back(std::stod(e->get("t")->dump()));
    return times;
}

// One battle of `inputs` random inputs. Returns the script so far and what
// broke, or an empty list when nothing did.
std::pair<std::string, std::vector<std::string>> play(long seed, const Options& o, long& played) {
    std::ostringstream script, output;
    std::unique_ptr<zv::Session> session;
    zv::test::SampledPaintPlatform platform([&] { return session->now(); },
                                            static_cast<int>(o.paint_every));
    zv::test::give_patterned_sheets(platform);
    session = std::make_unique<zv::Session>(platform);
    zv::Program* program = &session->program();
    zv::script::Runner runner(*session, platform, output,
                              [](const std::string&) { return std::optional<std::string>(); });
    zv::test::RandomInput input(static_cast<uint64_t>(seed));

    const std::string first = "seed " + std::to_string(seed);
    script << first << '\n';
    runner.run_line(first);
    const zv::test::Terrain terrain(program->battle);
    double since = 0;
    for (long n = 0; n < o.inputs; ++n) {
        const std::string line = input.next(program->battle);
        script << line << '\n';
        ++played;
        std::vector<std::string> broken;
        if (auto error = runner.run_line(line)) broken.push_back("refused: " + *error);
        const double now = static_cast<double>(program->battle.timers.now());
        for (auto& b : zv::test::broken_log_times(event_times(platform), since, now))
            broken.push_back(std::move(b));
        since = now;
        for (auto& b : zv::test::broken_invariants(program->battle, terrain))
            broken.push_back(std::move(b));
        output.str("");
        if (!broken.empty()) return {script.str(), broken};
    }
    return {script.str(), {}};
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr
            << "usage: random_play [--seeds N] [--inputs M] [--first-seed S] [--paint-every K] "
               "[--fault-dir DIR] [--keep-scripts DIR]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    long played = 0;
    for (long seed = o.first_seed; seed < o.first_seed + o.seeds; ++seed) {
        auto [script, broken] = play(seed, o, played);
        const std::string name = "/random_play_seed" + std::to_string(seed) + ".zvs";
        if (!o.keep_dir.empty()) std::ofstream(o.keep_dir + name) << script;
        if (broken.empty()) continue;
        const std::string file = o.fault_dir + name;
        std::ofstream(file) << script;
        std::cout << "fault: seed " << seed << ", input " << played << "; replay: zorvalis-script "
                  << file << '\n';
        for (const auto& b : broken) std::cout << "  " << b << '\n';
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "random play: %ld inputs over %ld seeds (from %ld) in %.1f s, %.0f inputs/s, faults: 0\n",
        played, o.seeds, o.first_seed, seconds, static_cast<double>(played) / seconds);
    return 0;
}
