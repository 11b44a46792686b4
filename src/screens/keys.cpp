#include "screens/keys.h"

#include <algorithm>
#include <array>

#include "screens/program.h"

namespace zv {
namespace {

void escape(Program& p) {
    p.cancel_armed();
}

void undo(Program& p) {
    p.undo_walk();
}

constexpr std::array<KeyBinding, 2> kBindings{{
    {"Escape", escape},
    {"Ctrl+Z", undo},
}};

constexpr std::array<std::string_view, 8> kNamedKeys{"Escape", "Return", "Tab", "Space",
                                                     "Left",   "Right",  "Up",  "Down"};

bool is_base_key(std::string_view base) {
    if (std::find(kNamedKeys.begin(), kNamedKeys.end(), base) != kNamedKeys.end()) return true;
    if (base.size() == 1)
        return (base[0] >= 'A' && base[0] <= 'Z') || (base[0] >= '0' && base[0] <= '9');
    if (base.size() < 2 || base.size() > 3 || base[0] != 'F') return false;
    if (!std::all_of(base.begin() + 1, base.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int n = std::stoi(std::string(base.substr(1)));
    return base[1] != '0' && n >= 1 && n <= 12;
}

}  // namespace

std::span<const KeyBinding> key_bindings() {
    return kBindings;
}

const KeyBinding* find_key_binding(std::string_view name) {
    for (const KeyBinding& k : kBindings)
        if (k.name == name) return &k;
    return nullptr;
}

std::optional<std::string> key_name(std::string_view name) {
    bool ctrl = false, shift = false;
    for (;;) {
        if (name.starts_with("Ctrl+") && !ctrl) {
            ctrl = true;
            name.remove_prefix(5);
        } else if (name.starts_with("Shift+") && !shift) {
            shift = true;
            name.remove_prefix(6);
        } else {
            break;
        }
    }
    if (!is_base_key(name)) return std::nullopt;
    return std::string(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + std::string(name);
}

}  // namespace zv
