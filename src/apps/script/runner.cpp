/*
 * Turns script lines into work on a session. `run_line` splits a line, refuses words a received
 * recording may not hold, and handles `seed` before anything else has started. It then checks the
 * word, starts the session if needed and dispatches through `run` to one helper per command. Each
 * helper returns an error text or nothing. Input commands are submitted at the session's current
 * time; `advance` and `computer` drive the clock; `set`, `dump` and `log` change or print program
 * state.
 */
#include "apps/script/runner.h"

#include <algorithm>

#include "commands/script_reader.h"
#include "commands/script_text.h"
#include "computer/computer.h"
#include "dump/state_dump.h"
#include "dump/state_set.h"

namespace zv::script {

Runner::Runner(Session& session, ScriptPlatform& platform, std::ostream& out, Screenshot screenshot)
    : session_(session), platform_(platform), out_(out), screenshot_(std::move(screenshot)) {
    // The script line of each command the computer submits goes to `note_input`.
    session_.watch([this](const Command& c, Source source) {
        if (source == Source::computer) platform_.note_input(command_line(c));
    });
}

void Runner::ensure_started() {
    if (!session_.started()) session_.start();
}

std::optional<std::string> Runner::run_line(std::string_view line, bool received) {
    const auto [command, args] = split_script_line(line);
    // Blank lines and comments give an empty command word.
    if (command.empty()) return std::nullopt;
    if (received && !is_recording_word(command))
        return "not a line of a recording: " + std::string(command);
    if (command == "seed") {
        // Any other command starts the session through `ensure_started`, so `seed` after it is
        // refused.
        if (session_.started()) return "seed is allowed only as the first command";
        const auto seed = parse_seed(args);
        if (!seed) return "seed takes a whole number";
        session_.start(*seed);
        return std::nullopt;
    }
    // Check the command before starting, so that a bad first line starts nothing.
    static constexpr std::string_view kCommands[] = {"press",      "hover",    "click", "type",
                                                     "advance",    "set",      "dump",  "log",
                                                     "screenshot", "computer", "close"};
    if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands))
        return "unknown command: " + std::string(command);
    ensure_started();
    auto error = run(command, args);
    // Flushing after every command keeps its output ahead of any error line `main` writes.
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
    // A parse error is returned and nothing is submitted.
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    session_.submit(std::get<Command>(std::move(parsed)), session_.now());
    return std::nullopt;
}

std::optional<std::string> Runner::computer(std::string_view args) {
    const auto team = parse_whole(args, false);
    if (!team || (*team != 1 && *team != 2)) return "computer takes a team, 1 or 2";
    computer::Computer player(static_cast<int>(*team));
    // Steps the clock from one due moment to the next until the computer's turn is over.
    session_.begin_turn(player);
    while (session_.computer_playing()) session_.run_until(*session_.next_due());
    return std::nullopt;
}

std::optional<std::string> Runner::advance(std::string_view args) {
    const auto ms = parse_advance(args);
    if (!ms) return "advance takes a whole number of ms up to one day";
    // For example, at 1200 ms `advance 300` runs until 1500. `run_until` is called again until it
    // reports reaching that moment.
    const int64_t until = session_.now() + *ms;
    while (!session_.run_until(until)) continue;
    return std::nullopt;
}

std::optional<std::string> Runner::set(std::string_view args) {
    const auto [path_text, value_text] = first_word(args);
    const auto path = parse_path(path_text);
    // The path and the value are both parsed before anything is set, so a bad one changes nothing.
    if (!path) return "bad path: " + std::string(path_text);
    const auto value = parse_value(value_text);
    if (!value) return "bad value: " + std::string(value_text);
    return set_path(session_.program(), *path, *value);
}

std::optional<std::string> Runner::dump(std::string_view args) {
    // With no arguments the whole state is printed; otherwise one path is printed, and an unknown
    // path is an error.
    if (args.empty()) {
        out_ << dump_state(session_.program()).dump() << '\n';
        return std::nullopt;
    }
    const auto path = parse_path(args);
    if (!path) return "bad path: " + std::string(args);
    const auto value = dump_path(session_.program(), *path);
    if (!value) return "unknown path: " + std::string(args);
    out_ << value->dump() << '\n';
    return std::nullopt;
}

}  // namespace zv::script
