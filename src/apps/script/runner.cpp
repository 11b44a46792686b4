#include "apps/script/runner.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "apps/script/state_dump.h"
#include "apps/script/state_set.h"

namespace zv::script {
namespace {

// One `advance` moves the clock by at most one day.
constexpr int64_t kLongestAdvance = 86'400'000;

std::string_view trim_front(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s) {
    s = trim_front(s);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::pair<std::string_view, std::string_view> first_word(std::string_view s) {
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
    return {s.substr(0, end), trim(s.substr(end))};
}

std::optional<double> number(std::string_view s) {
    double d = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A whole number written in digits alone.
std::optional<int64_t> whole(std::string_view s, bool allow_sign) {
    if (allow_sign && !s.empty() && s.front() == '-') {
        auto v = whole(s.substr(1), false);
        return v ? std::optional<int64_t>(-*v) : std::nullopt;
    }
    int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || s.front() == '-' || ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

// `[SCREEN.]NAME`: the screen and the rest.
std::pair<std::optional<Window>, std::string_view> screen_prefix(std::string_view s) {
    for (Window w : kWindows) {
        const std::string prefix = std::string(window_name(w)) + ".";
        if (s.substr(0, prefix.size()) == prefix) return {w, s.substr(prefix.size())};
    }
    return {std::nullopt, s};
}

// An element named `NAME`, `NAME(I)` or `"CAPTION"` on a screen.
const Element* element(Window screen, std::string_view name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return find_element_by_caption(screen, name.substr(1, name.size() - 2));
    const auto paren = name.find('(');
    if (paren == std::string_view::npos) return find_element(screen, name, -1);
    if (name.back() != ')') return nullptr;
    const auto index = whole(name.substr(paren + 1, name.size() - paren - 2), false);
    if (!index || *index > 1000) return nullptr;
    return find_element(screen, name.substr(0, paren), static_cast<int>(*index));
}

}  // namespace

Runner::Runner(Program& program, ScriptPlatform& platform, std::ostream& out, Screenshot screenshot)
    : program_(program), platform_(platform), out_(out), screenshot_(std::move(screenshot)) {}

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
        const auto n = whole(args, true);
        if (!n) return "seed takes a whole number";
        started_ = true;
        program_.start(static_cast<uint64_t>(*n));
        return std::nullopt;
    }
    // Check the command before starting, so that a bad first line starts nothing.
    static constexpr std::string_view kCommands[] = {
        "press", "hover", "click", "type", "advance", "set", "dump", "log", "screenshot", "close"};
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
    if (command == "press" || command == "hover") return board_input(command, args);
    if (command == "click") return click(args);
    if (command == "type") return type(args);
    if (command == "advance") return advance(args);
    if (command == "set") return set(args);
    if (command == "dump") return dump(args);
    if (command == "log") {
        if (!args.empty()) return "log takes no arguments";
        out_ << platform_.take_events().dump() << '\n';
        return std::nullopt;
    }
    if (command == "screenshot") {
        if (args.empty()) return "screenshot needs a file";
        return screenshot_(std::string(args));
    }
    return close(args);
}

std::optional<std::string> Runner::board_input(std::string_view command, std::string_view args) {
    const auto [xs, rest] = first_word(args);
    const auto [ys, extra] = first_word(rest);
    const auto x = number(xs), y = number(ys);
    if (!x || !y || !extra.empty()) return std::string(command) + " takes two numbers X Y";
    if (*x < 0 || *x >= 481 || *y < 0 || *y >= 576) return "point outside the board";
    if (command == "press")
        program_.p_mousedown(*x, *y);
    else
        program_.p_mousemove(*x, *y);
    return std::nullopt;
}

std::optional<std::string> Runner::click(std::string_view args) {
    const auto [screen, name] = screen_prefix(args);
    const Element* e = element(screen.value_or(Window::Livello), name);
    if (!e) return "unknown element: " + std::string(args);
    program_.click(*e);
    return std::nullopt;
}

std::optional<std::string> Runner::type(std::string_view args) {
    const auto [target, text] = first_word(args);
    const auto [screen, name] = screen_prefix(target);
    if (screen != Window::gruppo || name != "Text1(0)")
        return "unknown text box: " + std::string(target);
    // The text is the rest of the line after the single space that ends the name.
    const size_t at = args.find(target) + target.size();
    program_.gruppo.Text1 = std::string(at < args.size() ? args.substr(at + 1) : "");
    return std::nullopt;
}

std::optional<std::string> Runner::advance(std::string_view args) {
    const auto ms = whole(args, false);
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

std::optional<std::string> Runner::close(std::string_view args) {
    const auto w = args.empty() ? std::optional<Window>(Window::Livello) : find_window(args);
    if (!w) return "unknown window: " + std::string(args);
    program_.close(*w);
    return std::nullopt;
}

}  // namespace zv::script
