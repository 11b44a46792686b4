/*
 * Maps the battle window's key names to what they do, and brings key names to one spelling. A
 * fixed table of twenty bindings pairs each name with a function on the Program. Most of these
 * click a named element of the Livello screen or a shown spell icon, or move the board cursor, so
 * a key goes down the same path as the matching click. find_key_binding matches a name exactly.
 * key_name turns any order of the Ctrl+ and Shift+ prefixes into the one spelling the table uses.
 */
#include "screens/keys.h"

#include <algorithm>
#include <array>

#include "screens/board_cursor.h"
#include "screens/elements.h"
#include "screens/program.h"

namespace zv {
namespace {

void escape(Program& p) {
    p.cancel_armed();
}

void undo(Program& p) {
    p.undo_walk();
}

// Does nothing when no Livello element has that name, so a key bound to a missing element is
// inert.
void click_named(Program& p, std::string_view name) {
    if (const Element* e = find_element(Window::Livello, name, -1)) p.click(*e);
}

// The k-th spell icon from the left among those shown.
void click_spell(Program& p, int k) {
    // Counts only the visible icons, because `seen++` runs only when `&&` finds the icon visible.
    // With icons 1 and 3 visible and k=1: i=1 leaves seen at 1, then i=3 matches and is clicked.
    // With fewer than k+1 icons visible, nothing is clicked.
    for (int i = 0, seen = 0; i < kSpellIcons; ++i)
        if (p.battle.screen.magia_visible[static_cast<size_t>(i)] && seen++ == k) {
            if (const Element* e = find_element(Window::Livello, "magia", i)) p.click(*e);
            return;
        }
}

void pass_turn(Program& p) {
    // Looks the element up by its caption, not by its name; nothing happens when no Livello
    // element carries that caption.
    if (const Element* e = find_element_by_caption(Window::Livello, "Passa turno")) p.click(*e);
}

// The action panel's two rows on the keyboard's two rows, the spells on the
// digits, "Passa turno" on P, the board on the arrows, Return and Tab.
constexpr std::array<KeyBinding, 20> kBindings{{
    {"Escape", escape},
    {"Ctrl+Z", undo},
    {"Q", [](Program& p) { click_named(p, "Picture2"); }, true},
    {"W", [](Program& p) { click_named(p, "Picture5"); }, true},
    {"E", [](Program& p) { click_named(p, "Picture7"); }, true},
    {"R", [](Program& p) { click_named(p, "Picture10"); }, true},
    {"A", [](Program& p) { click_named(p, "Picture4"); }, true},
    {"S", [](Program& p) { click_named(p, "Picture6"); }, true},
    {"D", [](Program& p) { click_named(p, "Picture8"); }, true},
    {"F", [](Program& p) { click_named(p, "Picture9"); }, true},
    {"1", [](Program& p) { click_spell(p, 0); }, true},
    {"2", [](Program& p) { click_spell(p, 1); }, true},
    {"3", [](Program& p) { click_spell(p, 2); }, true},
    {"P", pass_turn, true},
    {"Tab", next_wizard, true},
    {"Left", [](Program& p) { move_cursor(p, -1, 0); }, true},
    {"Right", [](Program& p) { move_cursor(p, 1, 0); }, true},
    {"Up", [](Program& p) { move_cursor(p, 0, -1); }, true},
    {"Down", [](Program& p) { move_cursor(p, 0, 1); }, true},
    {"Return", press_cursor, true},
}};

// The base keys with a name; single letters, digits and F-keys are checked by shape in
// is_base_key.
constexpr std::array<std::string_view, 8> kNamedKeys{"Escape", "Return", "Tab", "Space",
                                                     "Left",   "Right",  "Up",  "Down"};

// Case-sensitive: "a" is not a key, "A" is.
bool is_base_key(std::string_view base) {
    if (std::find(kNamedKeys.begin(), kNamedKeys.end(), base) != kNamedKeys.end()) return true;
    if (base.size() == 1)
        return (base[0] >= 'A' && base[0] <= 'Z') || (base[0] >= '0' && base[0] <= '9');
    // Only "F" followed by one or two digits can get past here as an F-key; a lone "F" was already
    // taken as a letter above.
    if (base.size() < 2 || base.size() > 3 || base[0] != 'F') return false;
    if (!std::all_of(base.begin() + 1, base.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int n = std::stoi(std::string(base.substr(1)));
    // The leading-zero test rejects "F0" and "F05"; the range rejects "F13" to "F99".
    return base[1] != '0' && n >= 1 && n <= 12;
}

}  // namespace

std::span<const KeyBinding> key_bindings() {
    return kBindings;
}

// A linear scan with exact, case-sensitive comparison, so "Shift+Ctrl+Z" misses unless it is first
// passed through key_name.
const KeyBinding* find_key_binding(std::string_view name) {
    for (const KeyBinding& k : kBindings)
        if (k.name == name) return &k;
    return nullptr;
}

std::optional<std::string> key_name(std::string_view name) {
    bool ctrl = false, shift = false;
    // Takes each prefix at most once, in either order. "Shift+Ctrl+Z" gives "Ctrl+Shift+Z". In
    // "Ctrl+Ctrl+Z" the second "Ctrl+" stays in the base, which then fails is_base_key and gives
    // nothing.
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
