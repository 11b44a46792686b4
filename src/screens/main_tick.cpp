/*
 * Runs the battle's main tick and passes the other timers on to their handlers. A tick strikes
 * traps, checks hit points, makes its frame, then takes its scene step, so the frame sees the
 * battle after traps and deaths but before the step. Frames chooses, by its painting mode, whether
 * a tick paints now, paints only when it is the newest, or keeps a copy of the battle for
 * paint_waiting. The overload with a callback lets next_change see a tick's frame without painting
 * it.
 */
#include "screens/main_tick.h"

#include "actions/projectile.h"
#include "battle/floating_numbers.h"
#include "battle/scene_step.h"
#include "battle/smoke.h"
#include "battle/traps.h"
#include "battle/turns.h"
#include "render/board_renderer.h"

namespace zv {

// In OnRequest mode the whole battle is copied, and a later newest tick replaces an earlier
// waiting copy, so only the latest survives to be painted.
void Frames::at_tick(const Battle& b, bool newest) {
    switch (painting_) {
        case Painting::EveryTick:
            paint_scene(b);
            break;
        case Painting::WhenChanged:
            if (newest) painter_.paint(b);
            break;
        case Painting::OnRequest:
            if (newest) waiting_.emplace(b);
            break;
    }
}

// Resets the copy after painting, so a second call paints nothing until another newest tick stores
// one.
void Frames::paint_waiting() {
    if (!waiting_) return;
    painter_.paint(*waiting_);
    waiting_.reset();
}

// In every mode but WhenChanged any tick counts as a change, so next_change stops at the first
// main tick that comes due.
bool Frames::would_change(const Battle& b) const {
    return painting_ != Painting::WhenChanged || painter_.differs(b);
}

void Tastiera_Timer(Battle& b, Frames& frames, bool newest) {
    Tastiera_Timer(b, [&frames, newest](const Battle& at) { frames.at_tick(at, newest); });
}

void Tastiera_Timer(Battle& b, const std::function<void(const Battle&)>& frame) {
    controlla_trappole(b);
    controlla_hp(b);
    frame(b);
    scene_step(b);
}

// The main tick has no action here; Program::on_timer runs it with its frames.
void battle_timer(Battle& b, TimerId id) {
    switch (id) {
        case TimerId::Tastiera:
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

}  // namespace zv
