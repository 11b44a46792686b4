#include "web/web_game.h"

#include <algorithm>

#include "battle/level_setup.h"
#include "dump/state_dump.h"

namespace zv::web {

WebGame::WebGame() : program(platform), dispatcher_(program) {
    // Of the ticks due at once only the newest paints, and only if it changed.
    program.frames.set_painting(Painting::WhenChanged);
}

std::optional<std::string> WebGame::start(const WebOptions& options) {
    uint64_t seed =
        options.seed ? *options.seed : seed_from_time_of_day(platform.seconds_since_midnight());
    if (!options.replay.empty()) {
        std::istringstream in(options.replay);
        auto read = read_recording(in);
        if (auto* error = std::get_if<std::string>(&read)) return *error;
        auto& recording = std::get<Recording>(read);
        seed = recording.seed;
        replay_ = std::make_unique<Replay>(dispatcher_, std::move(recording));
    }
    program.start(seed);
    recorder_ = std::make_unique<Recorder>(dispatcher_, recorded_, seed);
    if (options.computer) {
        computer_ = std::make_unique<computer::Computer>(*options.computer);
        turn_ = std::make_unique<computer::ComputerTurn>(dispatcher_, *computer_);
        dispatcher_.after_each([this](const Command& c) {
            // The person has passed the turn: the computer's begins.
            if (passes_turn(c) && !turn_->playing() && !(replay_ && replay_->next_due()))
                turn_->begin(c.time);
        });
        // Team 1 plays first: the computer opens the battle when it commands it.
        if (*options.computer == 1 && !replay_) turn_->begin(now());
    }
    return std::nullopt;
}

std::optional<int64_t> WebGame::command_due() const {
    if (replay_)
        if (auto due = replay_->next_due()) return due;
    if (turn_ && turn_->playing()) return turn_->due();
    return std::nullopt;
}

void WebGame::run_until(int64_t t) {
    while (!program.ended()) {
        const auto due = command_due();
        if (!due || *due > t) break;
        if (replay_ && replay_->next_due())
            replay_->run_due(*due);
        else
            turn_->step(*due);
    }
    if (!program.ended()) program.advance_to(std::max(t, now()));
}

bool WebGame::input(Command c) {
    if (program.ended() || (replay_ && !replay_->finished(c.time)) || (turn_ && turn_->playing()))
        return false;
    dispatcher_.run(std::move(c));
    return true;
}

std::string WebGame::dump() {
    return dump_state(program).dump();
}

std::string WebGame::recording() const {
    std::string text = recorded_.str();
    std::istringstream in(text);
    const auto read = read_recording(in);
    const int64_t written = std::get<Recording>(read).end;
    if (now() > written) text += "advance " + std::to_string(now() - written) + "\n";
    return text;
}

}  // namespace zv::web
