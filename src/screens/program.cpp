#include "screens/program.h"

#include <algorithm>

#include "actions/panel_refresh.h"
#include "actions/projectile.h"
#include "battle/floating_numbers.h"
#include "battle/level_setup.h"
#include "battle/pointer.h"
#include "battle/smoke.h"
#include "battle/traps.h"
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
    Battle& b = battle;
    switch (id) {
        case TimerId::Tastiera:
            // Every frame takes sprites, painted or not: the first loads the sprite holder.
            load(Window::grafica);
            // Of several ticks due at once, the last one's frame is the one shown.
            Tastiera_Timer(b, frames, b.timers.slot(TimerId::Tastiera).next_due > advancing_to_);
            break;
        case TimerId::trappo:
            trappo_Timer(b);
            break;
        case TimerId::timer_colpito_trappola:
            timer_colpito_trappola_Timer(b);
            break;
        case TimerId::Timer1:
            Timer1_Timer(b);
            break;
        case TimerId::timer_danno:
            timer_danno_Timer(b);
            break;
        case TimerId::timer_danno_stop:
            timer_danno_stop_Timer(b);
            break;
        case TimerId::timer_mana:
            timer_mana_Timer(b);
            break;
        case TimerId::timer_mana_stop:
            timer_mana_stop_Timer(b);
            break;
        case TimerId::tk:
            tk_Timer(b);
            break;
        case TimerId::tk2:
            tk2_Timer(b);
            break;
        case TimerId::t_magie_ranged:
            t_magie_ranged_Timer(b);
            break;
        case TimerId::timer_colpito_magia_stop:
            timer_colpito_magia_stop_Timer(b);
            break;
    }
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
