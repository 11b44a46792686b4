#include "screens/main_tick.h"

#include "battle/scene_step.h"
#include "battle/traps.h"
#include "battle/turns.h"
#include "render/board_renderer.h"

namespace zv {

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

void Frames::paint_waiting() {
    if (!waiting_) return;
    painter_.paint(*waiting_);
    waiting_.reset();
}

void Tastiera_Timer(Battle& b, Frames& frames, bool newest) {
    controlla_trappole(b);
    controlla_hp(b);
    frames.at_tick(b, newest);
    scene_step(b);
}

}  // namespace zv
