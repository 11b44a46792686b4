// The program's four windows and their life: start-up, the events that reach
// them, and the unload sequence that ends the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/battle.h"
#include "screens/gruppo.h"
#include "screens/main_tick.h"
#include "screens/sprite_watch.h"

namespace zv {

enum class Window { Livello, Startmenu, gruppo, grafica };
// The program's windows, each once, in the order of their enumerators.
inline constexpr std::array kWindows{Window::Livello, Window::Startmenu, Window::gruppo,
                                     Window::grafica};
inline constexpr int kWindowCount = static_cast<int>(kWindows.size());
enum class WindowState { Unloaded, Hidden, Visible };

std::string_view window_name(Window w);
std::optional<Window> find_window(std::string_view name);

struct Element;

class Program {
    // The battle draws through this, so that its first sprite loads the sprite
    // holder; declared first, as the battle is built on it.
    SpriteWatch sprites_;

  public:
    explicit Program(Platform& p)
        : sprites_(p, [this] { load(Window::grafica); }), battle(sprites_) {}

    // Loads the battle screen, whose load step sets up the battle. Without a
    // seed the random generator is seeded from the time of day.
    void start(std::optional<uint64_t> seed = std::nullopt);

    // Moves the clock to `t` ms, running every battle-screen timer due on the way.
    void advance_to(int64_t t);

    // The first moment after the clock's time, and before `limit`, at which
    // what the player sees or hears may change: a board frame other than the
    // one painted last, a caption, bar or icon of the battle screen, a sound,
    // the pointer or a message. `limit` when nothing changes before it; none
    // once the battle screen is gone. Until then the clock may stand still:
    // moved later, it runs the same rules, draws and random numbers.
    std::optional<int64_t> next_change(int64_t limit);

    // Input on the battle screen's board surface, in board pixels.
    void p_mousedown(double x, double y);
    void p_mousemove(double x, double y);

    // Runs an element's click handler.
    void click(const Element& e);

    // Shows or hides a loaded window.
    void show(Window w) { set_state(w, WindowState::Visible); }
    void hide(Window w) { set_state(w, WindowState::Hidden); }

    // Closing any window unloads all four.
    void close(Window w);

    WindowState state(Window w) const { return windows_[static_cast<int>(w)]; }
    bool ended() const;

    Battle battle;
    Gruppo gruppo;
    // How the main tick's frames are painted.
    Frames frames;

  private:
    void on_timer(TimerId id);
    void set_state(Window w, WindowState s) { windows_[static_cast<int>(w)] = s; }
    void load(Window w);

    std::array<WindowState, kWindowCount> windows_{};
    // Where the clock is being moved to.
    int64_t advancing_to_ = 0;
};

}  // namespace zv
