// The program's four windows and their life: start-up, the events that reach
// them, and the unload sequence that ends the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/battle.h"
#include "screens/board_cursor.h"
#include "screens/gruppo.h"
#include "screens/main_tick.h"
#include "screens/match.h"
#include "screens/referee.h"
#include "screens/sprite_watch.h"
#include "screens/walk_undo.h"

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

    // Input on the battle screen's board surface, in board pixels; `right` for
    // the right button. An input returns false when the match rules refused
    // it: it then changed nothing.
    bool p_mousedown(double x, double y, bool right = false);
    void p_mousemove(double x, double y);

    // Runs an element's click handler.
    bool click(const Element& e);

    // A key goes down on the battle window (a name as `key_name` spells it); a
    // key the game does not use changes nothing.
    bool key(std::string_view name);
    // Cancels the action armed on the selected wizard (Escape).
    void cancel_armed();
    // Takes back the newest walk of this turn while its wizard has done nothing since (Ctrl+Z).
    void undo_walk();

    // Turns the match rules on from now; false when they already were.
    bool start_match();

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
    // The match rules' state; off in the hot-seat game.
    Match match;
    // The keyboard's cell cursor on the board.
    BoardCursor cursor;

  private:
    void on_timer(TimerId id);
    // Runs an event; under the match rules the referee looks before and after.
    template <class F>
    void observed(EventKind kind, F&& run, Spell spell = Spell::None);
    // Under the match rules: a press that would select a wizard of the side not to play.
    bool selects_other_side(double x, double y) const;
    // Under the match rules, after "Passa turno": the other side's turn.
    void hand_over();
    void set_state(Window w, WindowState s) { windows_[static_cast<int>(w)] = s; }
    void load(Window w);

    std::array<WindowState, kWindowCount> windows_{};
    // Where the clock is being moved to.
    int64_t advancing_to_ = 0;
    WalkUndo undo_;
    Referee referee_;
};

}  // namespace zv
