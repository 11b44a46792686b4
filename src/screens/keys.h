// The keys of the battle window: which names the script language knows, and
// what the keys the game uses do. A key the table does not hold changes nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zv {

class Program;

// A key the battle window answers: its name as Qt spells it, with `Ctrl+`
// and `Shift+` before it where held ("Escape", "Ctrl+Z"), and what it does.
struct KeyBinding {
    std::string_view name;
    void (*on_press)(Program& program);
    // The key stands for a click or a press, which the program takes as it
    // takes that click or press, rules and all.
    bool stands_for_input = false;
};

// Every key the game uses, one row each.
std::span<const KeyBinding> key_bindings();

// The binding of a key, or null when the game does not use it.
const KeyBinding* find_key_binding(std::string_view name);

// The one spelling of a key's name (`Ctrl+` before `Shift+`), or nothing when
// it names no key: the base is `Escape`, `Return`, `Tab`, `Space`, an arrow
// (`Left`, `Right`, `Up`, `Down`), `F1` to `F12`, `A` to `Z` or `0` to `9`.
std::optional<std::string> key_name(std::string_view name);

}  // namespace zv
