// Fuzz target for the scenario runner's reader and command parser: any bytes,
// read as a script line by line, either run or are refused with a reason, and a
// refused line changes nothing: neither the state nor the event log.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/script/runner.h"
#include "dump/state_dump.h"
#include "random_play/sampled_paint_platform.h"

namespace {

// Virtual time one input may spend: a script that asks for more skips the
// `advance` lines that would pass it, so that every input runs in a moment.
constexpr int64_t kTimeBudgetMs = 500;
// One frame in this many is painted.
constexpr int kPaintEvery = 50;

// The runner's platform, with a fixed time of day so that every input replays alike.
class FuzzPlatform : public zv::test::SampledPaintPlatform {
  public:
    using SampledPaintPlatform::SampledPaintPlatform;
    double seconds_since_midnight() override { return 0; }
};

// Whether a line would move the clock past the budget: a long `advance`, or a
// well-formed `computer`, whose turn takes seconds of play.
bool over_budget(std::string_view line, int64_t now) {
    std::istringstream words{std::string(line)};
    std::string command, argument, extra;
    if (!(words >> command >> argument) || words >> extra) return false;
    if (command == "computer") return argument == "1" || argument == "2";
    double ms = 0;
    return command == "advance" && std::istringstream(argument) >> ms &&
           static_cast<double>(now) + ms > static_cast<double>(kTimeBudgetMs);
}

[[noreturn]] void fault(std::string_view what, std::string_view line) {
    std::cerr << what << ": " << line << '\n';
    std::abort();
}

// The session behind one run of a script. The platform, whose surfaces are
// large, outlives the session: a new one starts from it with a fresh log.
struct Session {
    explicit Session(FuzzPlatform& p) : platform(p) {
        platform.take_events();
        session = std::make_unique<zv::Session>(platform);
        runner = std::make_unique<zv::script::Runner>(
            *session, platform, out,
            [](const std::string&) { return std::optional<std::string>(); });
    }
    bool started() const { return session->started() && !session->ended(); }
    // Runs a line unless it would overspend the clock; returns why it was refused.
    std::optional<std::string> run(std::string_view line) {
        if (over_budget(line, session->now())) return std::nullopt;
        return runner->run_line(line);
    }
    int64_t now() const { return session->now(); }

    FuzzPlatform& platform;
    std::unique_ptr<zv::Session> session;
    std::ostringstream out;
    std::unique_ptr<zv::script::Runner> runner;
};

// One platform for the run under test, one for its replay.
Session* current = nullptr;
Session* replay = nullptr;
FuzzPlatform& current_platform() {
    static FuzzPlatform p([] { return current->now(); }, kPaintEvery);
    return p;
}
FuzzPlatform& replay_platform() {
    static FuzzPlatform p([] { return replay->now(); }, kPaintEvery);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session session(current_platform());
    current = &session;
    std::vector<std::string> lines;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) {
        const bool started = session.started();
        session.platform.take_events();
        const auto error = session.run(line);
        if (!error) {
            if (session.runner->ended()) break;
            lines.push_back(line);
            continue;
        }
        if (error->empty()) fault("refused without a reason", line);
        if (!started) break;
        if (session.platform.take_events().at(0)) fault("a refused line logged an event", line);
        // The same script without the refused line leaves the same state.
        Session again(replay_platform());
        replay = &again;
        for (const auto& earlier : lines) again.run(earlier);
        if (zv::dump_state(again.session->program()).dump() !=
            zv::dump_state(session.session->program()).dump())
            fault("a refused line changed the state", line);
        break;
    }
    return 0;
}
