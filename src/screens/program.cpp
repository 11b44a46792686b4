#include "screens/program.h"

#include <algorithm>

#include "actions/panel_refresh.h"
#include "battle/level_setup.h"
#include "battle/pointer.h"
#include "interaction/board_click.h"
#include "interaction/hover.h"
#include "screens/elements.h"
#include "screens/main_tick.h"

namespace zv {
namespace {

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

void Program::load(Window w) {
    if (state(w) != WindowState::Unloaded) return;
    set_state(w, WindowState::Hidden);
    if (w == Window::gruppo) gruppo.Form_Load();
}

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

void Program::advance_to(int64_t t) {
    if (state(Window::Livello) == WindowState::Unloaded) return;
    advancing_to_ = t;
    battle.timers.advance_to(t, [this](TimerId id) { on_timer(id); });
}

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

void Program::p_mousedown(double x, double y) {
    zv::p_mousedown(battle, x, y);
}

void Program::p_mousemove(double x, double y) {
    zv::p_mousemove(battle, x, y);
}

void Program::click(const Element& e) {
    e.on_click(*this, e.index);
}

void Program::close(Window) {
    for (Window w : kWindows) set_state(w, WindowState::Unloaded);
}

bool Program::ended() const {
    return std::all_of(windows_.begin(), windows_.end(),
                       [](WindowState s) { return s == WindowState::Unloaded; });
}

}  // namespace zv
