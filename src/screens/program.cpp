/*
 * Owns the battle and the state of each window, and takes every input and timer through one gate.
 * Under the match rules an event runs between the referee's before and after calls, which log what
 * changed and settle the result; announce then shows the result's box once the event is done.
 * advance_to runs the timers, while next_change rehearses on a copy to find when the player would
 * next see or hear a change. load moves only an Unloaded window to Hidden, and close unloads all
 * of them, after which ended is true.
 */
#include "screens/program.h"

#include <algorithm>

#include "actions/panel_refresh.h"
#include "battle/level_setup.h"
#include "battle/pointer.h"
#include "battle/smoke.h"
#include "battle/traps.h"
#include "battle/turns.h"
#include "interaction/board_click.h"
#include "interaction/hover.h"
#include "screens/elements.h"
#include "screens/keys.h"
#include "screens/main_tick.h"

namespace zv {
namespace {

// Must follow the order of the Window enumerators, because window_name indexes by the enumerator's
// value.
constexpr std::array<std::string_view, kWindowCount> kWindowNames{"Livello", "Startmenu", "gruppo",
                                                                  "grafica"};

}  // namespace

std::string_view window_name(Window w) {
    return kWindowNames[static_cast<int>(w)];
}

std::optional<Window> find_window(std::string_view name) {
    for (int i = 0; i < kWindowCount; ++i)
        if (kWindowNames[i] == name) return static_cast<Window>(i);
    return std::nullopt;
}

// Loading an already loaded window changes nothing; only gruppo runs a load step.
void Program::load(Window w) {
    if (state(w) != WindowState::Unloaded) return;
    set_state(w, WindowState::Hidden);
    if (w == Window::gruppo) gruppo.Form_Load();
}

// Livello is marked Hidden before the other windows load and shown only after them; then the level
// is set up with the seed and the menu and spells are refreshed.
void Program::start(std::optional<uint64_t> seed) {
    set_state(Window::Livello, WindowState::Hidden);
    load(Window::gruppo);
    load(Window::Startmenu);
    set_state(Window::Livello, WindowState::Visible);
    use_custom_pointer(battle, "\\Mouse\\Hand.ico");
    level_setup(battle, seed);
    aggiorna_menu(battle);
    magie_possibili(battle);
}

// advancing_to_ is set before the timers run, because on_timer compares each main tick's next due
// time with it. Ranged-spell timer events count as flights, so the referee logs their hits as
// spell hits.
void Program::advance_to(int64_t t) {
    if (state(Window::Livello) == WindowState::Unloaded) return;
    advancing_to_ = t;
    battle.timers.advance_to(t, [this](TimerId id) {
        observed(id == TimerId::t_magie_ranged ? EventKind::flight : EventKind::other,
                 [&] { on_timer(id); });
    });
    // The result's box waits until the clock has stopped.
    if (match.on) referee_.announce(battle, match);
}

template <class F>
void Program::observed(EventKind kind, F&& run, Spell spell) {
    if (!match.on) {
        run();
        return;
    }
    referee_.before(battle);
    run();
    referee_.after(battle, match, kind, spell);
}

// A main tick is the newest when its timer's next due time lies past the time being advanced to.
void Program::on_timer(TimerId id) {
    if (id != TimerId::Tastiera) {
        battle_timer(battle, id);
        return;
    }
    // Every frame takes sprites, painted or not: the first loads the sprite holder.
    load(Window::grafica);
    // Of several ticks due at once, the last one's frame is the one shown.
    Tastiera_Timer(battle, frames, battle.timers.slot(TimerId::Tastiera).next_due > advancing_to_);
}

// The copy runs from one due time to the next. It stops at the first step where a frame would
// differ, the quiet sprite watch noticed something, or the screen state differs from the real one.
// With nothing due before `limit`, `limit` is returned.
std::optional<int64_t> Program::next_change(int64_t limit) {
    if (state(Window::Livello) == WindowState::Unloaded) return std::nullopt;
    // The rules run ahead on a copy, through the platform held quiet, until
    // the first instant at which something would reach the player.
    Battle ahead(battle);
    const SpriteWatch::Rehearsal quiet(sprites_);
    std::optional<int64_t> change;
    while (!change) {
        const auto due = ahead.timers.next_due();
        if (!due || *due >= limit) return limit;
        ahead.timers.advance_to(*due, [&](TimerId id) {
            if (id != TimerId::Tastiera)
                battle_timer(ahead, id);
            else
                Tastiera_Timer(ahead, [&](const Battle& at) {
                    if (frames.would_change(at)) change = due;
                });
        });
        if (quiet.noticed() || !(ahead.screen == battle.screen)) change = due;
    }
    return change;
}

// Under the match rules, after the result every press is refused, and a left press that would
// select the other side's wizard is refused. A right press only cancels the armed action and never
// reaches the board.
bool Program::p_mousedown(double x, double y, bool right) {
    if (match.on) {
        if (match.over() || (!right && selects_other_side(x, y))) return false;
        if (right) {
            cancel_armed();
            return true;
        }
    }
    observed(EventKind::press, [&] {
        undo_.before_press(battle);
        zv::p_mousedown(battle, x, y);
        undo_.after_press(battle);
    });
    if (match.on) referee_.announce(battle, match);
    return true;
}

// Only a cell on the shown board that the press would select counts.
bool Program::selects_other_side(double x, double y) const {
    const Cell cell = cell_at(x, y);
    return on_shown_board(cell) && selects(battle, cell) &&
           battle.on_cell(cell.c, cell.r).GIOCATORE != match.side;
}

void Program::p_mousemove(double x, double y) {
    zv::p_mousemove(battle, x, y);
}

// Under the match rules a Livello click is refused once the match is over, or when the current
// wizard is not the side to play's, except "Command1", which is always let through. A spell icon
// is observed as a spell so the referee can log it. After a pass the walk undo is emptied, and
// under the match rules the turn is handed over.
bool Program::click(const Element& e) {
    const bool passes = e.screen == Window::Livello && e.name == "Command1";
    if (match.on && e.screen == Window::Livello) {
        // The actions and spells act on the current wizard: the side to play's only.
        if (match.over()) return false;
        if (!passes && battle.current().GIOCATORE != match.side) return false;
    }
    const Spell spell =
        e.screen == Window::Livello && e.name == "magia" ? spell_icon(e.index).spell : Spell::None;
    observed(
        spell != Spell::None ? EventKind::spell : EventKind::other,
        [&] { e.on_click(*this, e.index); }, spell);
    if (passes) {
        undo_.clear();
        if (match.on) hand_over();
    }
    if (match.on) referee_.announce(battle, match);
    return true;
}

// The armed flags are cleared on the wizard that is current before the side flips; 3 - side swaps
// 1 and 2.
void Program::hand_over() {
    // Nothing the last side armed may act in the other side's turn.
    deseleziona_omini(battle);
    mago& c = battle.current();
    c.attacco_fisico = false;
    c.mod_spinta = false;
    c.attacco_magico = false;
    c.evocazione = false;
    match.side = 3 - match.side;
    match.log.push_back(match_text::turn_passed(match.side));
}

// An unknown key returns true: nothing changed, but nothing was refused. Keys that stand for input
// run directly, because the click or press they make is observed and announced by its own path;
// only the other keys are wrapped here.
bool Program::key(std::string_view name) {
    const KeyBinding* k = find_key_binding(name);
    if (!k) return true;
    if (match.on && match.over()) return false;
    if (k->stands_for_input) {
        k->on_press(*this);
        return true;
    }
    observed(EventKind::other, [&] { k->on_press(*this); });
    if (match.on) referee_.announce(battle, match);
    return true;
}

void Program::cancel_armed() {
    zv::cancel_armed(battle);
}

void Program::undo_walk() {
    undo_.undo(battle);
}

// before and after with nothing between them log no hit-point change, but goes_out still marks
// wizards already out and may settle a result at once, which announce then shows.
bool Program::start_match() {
    if (match.on) return false;
    match.on = true;
    referee_.before(battle);
    referee_.after(battle, match, EventKind::other);
    referee_.announce(battle, match);
    return true;
}

// The window argument is ignored; every window is unloaded.
void Program::close(Window) {
    for (Window w : kWindows) set_state(w, WindowState::Unloaded);
}

// Also true before start, as windows_ starts zeroed, which is Unloaded.
bool Program::ended() const {
    return std::all_of(windows_.begin(), windows_.end(),
                       [](WindowState s) { return s == WindowState::Unloaded; });
}

}  // namespace zv
