// Every input the screens take, as a value: a press or a hover on the board, a
// click on a named element, text typed into the party screen's name box, a key
// on the battle window, the turning on of the match rules, the closing of a
// window. Each carries the battle-clock time at which it runs, so
// a battle is the seed plus its commands, and plays again the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "screens/elements.h"

namespace zv {

enum class CommandKind { press, hover, click, type, key, match, close };

struct Command {
    CommandKind kind = CommandKind::press;
    int64_t time = 0;                  // ms on the battle clock
    double x = 0, y = 0;               // press, hover: board pixels
    bool right = false;                // press: the right button
    const Element* element = nullptr;  // click
    std::string text;                  // type: the new text of gruppo.Text1(0); key: its name
    Window window = Window::Livello;   // close

    static Command press(double x, double y, bool right = false);
    static Command hover(double x, double y);
    static Command click(const Element& e);
    static Command type(std::string text);
    // `name` as `key_name` spells it.
    static Command key(std::string name);
    static Command match();
    static Command close(Window w);
};

// True for a click on the battle screen's "Passa turno".
bool passes_turn(const Command& c);

// The board pixel range a press or a hover accepts.
inline constexpr double kBoardWidth = 481;
inline constexpr double kBoardHeight = 576;

// The command as the runner's script language writes it: `press 48 80`,
// `press 48 80 right`, `click Picture8`, `click "Passa turno"`,
// `click gruppo.StatPiu(2)`, `type gruppo.Text1(0) Ada`, `key Ctrl+Z`, `match`,
// `close Livello`.
std::string command_line(const Command& c);

// Reads one input command of the script language (press, hover, click, type,
// key, match, close): the command, or why the line is malformed. The time is left at 0.
std::variant<Command, std::string> parse_command(std::string_view command, std::string_view args);

// True for the words that start an input command.
bool is_input_command(std::string_view command);

}  // namespace zv
