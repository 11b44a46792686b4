/*
 * Turns one script command and its arguments into a Command value, and writes a Command back as
 * the same script text, so command_line output reads back through parse_command. Board inputs are
 * checked against the board's pixel range. Clicks resolve to an element through an optional screen
 * prefix. Types and closes accept only the names the screens know. Errors come back as the message
 * string of the variant instead of a command.
 */
#include "commands/command.h"

#include <algorithm>
#include <array>

#include "commands/script_text.h"
#include "screens/keys.h"

namespace zv {
namespace {

// The words parse_command turns into a command; is_input_command checks against this list.
constexpr std::array<std::string_view, 7> kInputWords{"press", "hover", "click", "type",
                                                      "key",   "match", "close"};

// `[SCREEN.]NAME`: the screen and the rest.
std::pair<std::optional<Window>, std::string_view> screen_prefix(std::string_view s) {
    for (Window w : kWindows) {
        const std::string prefix = std::string(window_name(w)) + ".";
        // The dot is part of the prefix, so a name that merely starts with a screen's name is not
        // taken as that screen.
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
    // For `magia(12)` the paren sits at 5 and the size is 9, so the digits are the 2 bytes from 6:
    // `12`. A sign, a space or an index above 1000 gives no element.
    const auto index = parse_whole(name.substr(paren + 1, name.size() - paren - 2), false);
    if (!index || *index > 1000) return nullptr;
    return find_element(screen, name.substr(0, paren), static_cast<int>(*index));
}

// How a click names its element: by index where it has one (several elements
// share a caption such as "+"), else by caption, else by name.
std::string element_text(const Element& e) {
    // Livello elements get no prefix because click reads a bare name as a Livello element.
    std::string out = e.screen == Window::Livello ? "" : std::string(window_name(e.screen)) + ".";
    if (e.index >= 0) return out + std::string(e.name) + "(" + std::to_string(e.index) + ")";
    if (!e.caption.empty()) return out + "\"" + std::string(e.caption) + "\"";
    return out + std::string(e.name);
}

std::variant<Command, std::string> board_input(std::string_view command, std::string_view args) {
    const auto [xs, rest] = first_word(args);
    const auto [ys, extra] = first_word(rest);
    const auto x = parse_number(xs), y = parse_number(ys);
    // Only a press may carry a third word, and only `right`; a hover with any third word is
    // refused.
    const bool right = command == "press" && extra == "right";
    if (!x || !y || (!extra.empty() && !right))
        return std::string(command) + " takes two numbers X Y";
    // The coordinates must lie in [0, width) and [0, height), so 481 or 576 is already outside.
    if (*x < 0 || *x >= kBoardWidth || *y < 0 || *y >= kBoardHeight)
        return std::string("point outside the board");
    return command == "press" ? Command::press(*x, *y, right) : Command::hover(*x, *y);
}

std::variant<Command, std::string> click(std::string_view args) {
    const auto [screen, name] = screen_prefix(args);
    const Element* e = element(screen.value_or(Window::Livello), name);
    if (!e) return "unknown element: " + std::string(args);
    return Command::click(*e);
}

std::variant<Command, std::string> type(std::string_view args) {
    const auto [target, text] = first_word(args);
    const auto [screen, name] = screen_prefix(target);
    if (screen != Window::gruppo || name != "Text1(0)")
        return "unknown text box: " + std::string(target);
    // The text is the rest of the line after the single space that ends the name.
    const size_t at = args.find(target) + target.size();
    return Command::type(std::string(at < args.size() ? args.substr(at + 1) : ""));
}

std::variant<Command, std::string> key(std::string_view args) {
    auto name = key_name(args);
    if (!name) return "unknown key: " + std::string(args);
    return Command::key(std::move(*name));
}

std::variant<Command, std::string> close(std::string_view args) {
    // With no argument the battle screen is closed.
    const auto w = args.empty() ? std::optional<Window>(Window::Livello) : find_window(args);
    if (!w) return "unknown window: " + std::string(args);
    return Command::close(*w);
}

}  // namespace

Command Command::press(double x, double y, bool right) {
    Command c;
    c.x = x;
    c.y = y;
    c.right = right;
    return c;
}

Command Command::hover(double x, double y) {
    Command c = press(x, y);
    c.kind = CommandKind::hover;
    return c;
}

Command Command::click(const Element& e) {
    Command c;
    c.kind = CommandKind::click;
    // The command keeps the element's address, so the element must outlive it.
    c.element = &e;
    return c;
}

Command Command::type(std::string text) {
    Command c;
    c.kind = CommandKind::type;
    c.text = std::move(text);
    return c;
}

Command Command::key(std::string name) {
    Command c;
    c.kind = CommandKind::key;
    c.text = std::move(name);
    return c;
}

Command Command::match() {
    Command c;
    c.kind = CommandKind::match;
    return c;
}

Command Command::close(Window w) {
    Command c;
    c.kind = CommandKind::close;
    c.window = w;
    return c;
}

bool passes_turn(const Command& c) {
    // P stands for "Passa turno".
    if (c.kind == CommandKind::key) return c.text == "P";
    // The kind is tested first, so element is read only for clicks, which always carry one.
    return c.kind == CommandKind::click && c.element->screen == Window::Livello &&
           c.element->name == "Command1";
}

std::string command_line(const Command& c) {
    switch (c.kind) {
        case CommandKind::press:
        case CommandKind::hover:
            return std::string(c.kind == CommandKind::press ? "press " : "hover ") +
                   number_text(c.x) + " " + number_text(c.y) + (c.right ? " right" : "");
        case CommandKind::click:
            return "click " + element_text(*c.element);
        case CommandKind::type:
            // The only text box parse_command accepts is gruppo.Text1(0), so every type is written
            // against it.
            return "type gruppo.Text1(0) " + c.text;
        case CommandKind::key:
            return "key " + c.text;
        case CommandKind::match:
            return "match";
        case CommandKind::close:
            return "close " + std::string(window_name(c.window));
    }
    // Reached only by a kind outside the enumerators, which gets an empty line.
    return {};
}

bool is_input_command(std::string_view command) {
    return std::find(kInputWords.begin(), kInputWords.end(), command) != kInputWords.end();
}

std::variant<Command, std::string> parse_command(std::string_view command, std::string_view args) {
    if (command == "press" || command == "hover") return board_input(command, args);
    if (command == "click") return click(args);
    if (command == "type") return type(args);
    if (command == "key") return key(args);
    if (command == "match") {
        if (!args.empty()) return std::string("match takes no arguments");
        return Command::match();
    }
    if (command == "close") return close(args);
    return "unknown command: " + std::string(command);
}

}  // namespace zv
