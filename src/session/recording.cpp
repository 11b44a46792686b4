#include "session/recording.h"

#include <cmath>

#include "commands/script_text.h"

namespace zv {
namespace {

std::pair<int, int> cell_under(const Command& c) {
    return {static_cast<int>(std::floor(c.x / 32 + 1)), static_cast<int>(std::floor(c.y / 32 + 1))};
}

std::pair<bool, std::string> pointer(const Program& p) {
    return {p.battle.screen.pointer_custom, p.battle.screen.pointer_file};
}

}  // namespace

Recorder::Recorder(Dispatcher& dispatcher, std::ostream& out, uint64_t seed)
    : dispatcher_(dispatcher), out_(out) {
    out_ << "seed " << seed << std::endl;
    dispatcher_.before_each([this](const Command& c) { before(c); });
    dispatcher_.after_each([this](const Command& c) { after(c); });
}

void Recorder::advance_to(int64_t t) {
    if (t > written_time_) out_ << "advance " << t - written_time_ << '\n';
    written_time_ = std::max(written_time_, t);
}

void Recorder::before(const Command& c) {
    pointer_before_ = pointer(dispatcher_.program());
    // The closing ends the battle: the recording stops at its moment.
    if (c.kind == CommandKind::close) {
        advance_to(c.time);
        out_.flush();
    }
}

void Recorder::after(const Command& c) {
    if (c.kind == CommandKind::close) return;
    if (c.kind == CommandKind::hover) {
        const auto cell = cell_under(c);
        if (cell == hover_cell_ && pointer(dispatcher_.program()) == pointer_before_) return;
        hover_cell_ = cell;
    }
    advance_to(c.time);
    out_ << command_line(c) << std::endl;
}

std::variant<Recording, std::string> read_recording(std::istream& in) {
    Recording r;
    bool seeded = false;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        const std::string_view text = trim(line);
        if (text.empty() || text.front() == '#') continue;
        const auto [command, args] = first_word(text);
        auto fail = [&](const std::string& why) {
            return "error: " + std::to_string(number) + ": " + why;
        };
        if (!seeded) {
            const auto n = parse_whole(args, true);
            if (command != "seed" || !n) return fail("a recording starts with seed N");
            r.seed = static_cast<uint64_t>(*n);
            seeded = true;
        } else if (command == "advance") {
            const auto ms = parse_whole(args, false);
            if (!ms) return fail("advance takes a whole number of ms");
            r.end += *ms;
        } else if (is_input_command(command)) {
            auto parsed = parse_command(command, args);
            if (auto* error = std::get_if<std::string>(&parsed)) return fail(*error);
            Command c = std::get<Command>(std::move(parsed));
            c.time = r.end;
            r.commands.push_back(std::move(c));
        } else {
            return fail("not a line of a recording: " + std::string(command));
        }
    }
    if (!seeded) return std::string("error: the recording is empty");
    return r;
}

std::optional<int64_t> Replay::next_due() const {
    if (next_ >= recording_.commands.size()) return std::nullopt;
    return recording_.commands[next_].time;
}

void Replay::run_due(int64_t now) {
    while (next_ < recording_.commands.size() && recording_.commands[next_].time <= now)
        dispatcher_.run(recording_.commands[next_++]);
}

}  // namespace zv
