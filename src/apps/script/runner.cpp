#include "apps/script/runner.h"

#include <algorithm>
#include <cctype>

#include "commands/script_text.h"
#include "computer/computer.h"
#include "dump/state_dump.h"
#include "dump/state_set.h"
#include "session/computer_turn.h"

namespace zv::script {
namespace {

// One `advance` moves the clock by at most one day.
constexpr int64_t kLongestAdvance = 86'400'000;

std::string_view trim_front(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

}  // namespace

Runner::Runner(Program& program, ScriptPlatform& platform, std::ostream& out, Screenshot screenshot)
    : program_(program),
      dispatcher_(program),
      platform_(platform),
      out_(out),
      screenshot_(std::move(screenshot)) {
    dispatcher_.before_each([this](const Command& c) {
        if (computer_playing_) platform_.note_input(command_line(c));
    });
}

void Runner::ensure_started() {
    if (started_) return;
    started_ = true;
    program_.start();
}

std::optional<std::string> Runner::run_line(std::string_view line) {
    const std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') return std::nullopt;
    const auto [command, args] = first_word(text);
    if (command == "seed") {
        if (started_) return "seed is allowed only as the first command";
        const auto n = parse_whole(args, true);
        if (!n) return "seed takes a whole number";
        started_ = true;
        program_.start(static_cast<uint64_t>(*n));
        return std::nullopt;
    }
    // Check the command before starting, so that a bad first line starts nothing.
    static constexpr std::string_view kCommands[] = {"press",      "hover",    "click", "type",
                                                     "advance",    "set",      "dump",  "log",
                                                     "screenshot", "computer", "close"};
    if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands))
        return "unknown command: " + std::string(command);
    ensure_started();
    // The text that `type` writes keeps its trailing spaces.
    const std::string_view rest =
        command == "type" ? trim_front(trim_front(line).substr(command.size())) : args;
    auto error = run(command, rest);
    out_.flush();
    return error;
}

std::optional<std::string> Runner::run(std::string_view command, std::string_view args) {
    if (is_input_command(command)) return input(command, args);
    if (command == "advance") return advance(args);
    if (command == "set") return set(args);
    if (command == "dump") return dump(args);
    if (command == "log") {
        if (!args.empty()) return "log takes no arguments";
        out_ << platform_.take_events().dump() << '\n';
        return std::nullopt;
    }
    if (command == "computer") return computer(args);
    if (command == "screenshot") {
        if (args.empty()) return "screenshot needs a file";
        return screenshot_(std::string(args));
    }
    return std::nullopt;
}

std::optional<std::string> Runner::input(std::string_view command, std::string_view args) {
    auto parsed = parse_command(command, args);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    Command& c = std::get<Command>(parsed);
    c.time = program_.battle.timers.now();
    dispatcher_.run(std::move(c));
    return std::nullopt;
}

std::optional<std::string> Runner::computer(std::string_view args) {
    const size_t gap = std::min(args.find(' '), args.size());
    const auto team = parse_whole(args.substr(0, gap), false);
    if (!team || (*team != 1 && *team != 2)) return "computer takes a team, 1 or 2";
    std::string_view level_text = args.substr(gap);
    while (!level_text.empty() && level_text.front() == ' ') level_text.remove_prefix(1);
    const auto level =
        level_text.empty() ? computer::kDefaultLevel : parse_whole(level_text, false);
    if (!level || *level < computer::kLowestLevel || *level > computer::kHighestLevel)
        return "computer takes a level, 1 to 3";
    auto& player = computers_[static_cast<size_t>(*team)];
    if (!player || player->level() != *level)
        player.emplace(static_cast<int>(*team), static_cast<int>(*level));
    computer::ComputerTurn turn(dispatcher_, *player);
    turn.begin(program_.battle.timers.now());
    computer_playing_ = true;
    while (turn.playing()) turn.step(turn.due());
    computer_playing_ = false;
    return std::nullopt;
}

std::optional<std::string> Runner::advance(std::string_view args) {
    const auto ms = parse_whole(args, false);
    if (!ms || *ms > kLongestAdvance) return "advance takes a whole number of ms up to one day";
    program_.advance_to(program_.battle.timers.now() + *ms);
    return std::nullopt;
}

std::optional<std::string> Runner::set(std::string_view args) {
    const auto [path_text, value_text] = first_word(args);
    const auto path = parse_path(path_text);
    if (!path) return "bad path: " + std::string(path_text);
    const auto value = parse_value(value_text);
    if (!value) return "bad value: " + std::string(value_text);
    return set_path(program_, *path, *value);
}

std::optional<std::string> Runner::dump(std::string_view args) {
    if (args.empty()) {
        out_ << dump_state(program_).dump() << '\n';
        return std::nullopt;
    }
    const auto path = parse_path(args);
    if (!path) return "bad path: " + std::string(args);
    const auto value = dump_path(program_, *path);
    if (!value) return "unknown path: " + std::string(args);
    out_ << value->dump() << '\n';
    return std::nullopt;
}

}  // namespace zv::script
