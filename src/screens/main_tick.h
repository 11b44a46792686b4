// The main tick of the battle, every 10 ms, how its frames are painted, and
// the handlers of the other timers of the battle screen.
#pragma once

#include <functional>
#include <optional>

#include "battle/battle.h"
#include "render/scene_painter.h"

namespace zv {

// When the main tick paints its frame.
enum class Painting {
    // Every tick paints, as the rules tell it.
    EveryTick,
    // Only the newest of the ticks due at once paints, and only when its
    // picture differs from the one on screen (the game).
    WhenChanged,
    // Nothing is painted until asked; then the newest tick's frame is (the
    // scenario runner).
    OnRequest,
};

// The frames of the main tick: painted as the chosen way says.
class Frames {
  public:
    explicit Frames(Painting painting = Painting::EveryTick) : painting_(painting) {}

    void set_painting(Painting painting) { painting_ = painting; }

    // The frame of a main tick, at its place in the tick; `newest` when no
    // later tick is due at the same time.
    void at_tick(const Battle& b, bool newest);

    // Paints the frame of the newest tick, if it is waiting to be painted.
    void paint_waiting();

    // Whether a tick that is the newest would paint a picture other than the
    // one painted last, with the battle as it stands at the tick's paint point.
    bool would_change(const Battle& b) const;

  private:
    Painting painting_;
    ScenePainter painter_;
    // The battle as it stood at the paint point of the newest tick, while its
    // frame waits to be painted.
    std::optional<Battle> waiting_;
};

// Traps strike and the dead fall; then the frame: its pictures, as `frames`
// paints them, and what it changes in the battle.
void Tastiera_Timer(Battle& b, Frames& frames, bool newest);
// The same tick with `frame` in place of the painting: it sees the battle at
// the paint point.
void Tastiera_Timer(Battle& b, const std::function<void(const Battle&)>& frame);

// Runs the handler of any battle-screen timer but the main tick.
void battle_timer(Battle& b, TimerId id);

}  // namespace zv
