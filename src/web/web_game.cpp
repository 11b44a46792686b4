/*
 * Wraps one Session for the page. start turns the options into a SessionSetup: a parsed replay, an
 * optional computer opponent, the match flag and a recording into recorded_. The other methods use
 * session_, so they need a successful start first.
 */
#include "web/web_game.h"

#include "computer/computer.h"
#include "dump/state_dump.h"

namespace zv::web {

std::optional<std::string> WebGame::start(const WebOptions& options) {
    SessionSetup setup;
    if (!options.replay.empty()) {
        std::istringstream in(options.replay);
        auto read = read_recording(in);
        // An unreadable recording returns its error before any session exists, so started() stays
        // false.
        if (auto* error = std::get_if<std::string>(&read)) return *error;
        setup.replay = std::get<Recording>(std::move(read));
    }
    if (options.computer) setup.opponent = std::make_unique<computer::Computer>(*options.computer);
    setup.match = options.match;
    setup.record = &recorded_;
    session_ = std::make_unique<Session>(platform, std::move(setup));
    // Of the ticks due at once only the newest paints, and only if it changed.
    program().frames.set_painting(Painting::WhenChanged);
    session_->start(options.seed);
    return std::nullopt;
}

void WebGame::run_until(int64_t t) {
    // Repeats until the session reports that it has reached t.
    while (!session_->run_until(t)) {
    }
}

std::string WebGame::dump() {
    return dump_state(program()).dump();
}

std::string WebGame::recording() const {
    std::string text = recorded_.str();
    std::istringstream in(text);
    const auto read = read_recording(in);
    // Re-reads its own recording to learn where it ends. If the clock has gone further, an advance
    // line closes the gap; for example, an end of 1000 and a now() of 1500 append "advance 500".
    const int64_t written = std::get<Recording>(read).end;
    if (now() > written) text += "advance " + std::to_string(now() - written) + "\n";
    return text;
}

}  // namespace zv::web
