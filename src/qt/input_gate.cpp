/*
 * Counts nesting depth, so `before` and `after` run once, around the outermost handler only,
 * however deeply commands nest.
 */
#include "qt/input_gate.h"

namespace zv::qt {

void InputGate::submit(Command c) {
    if (accepts && !accepts(c)) return;
    c.time = clock ? clock() : dispatcher_.now();
    hold([&] { dispatcher_.run(std::move(c)); });
}

void InputGate::hold(const std::function<void()>& run) {
    if (depth_ == 0 && before) before();
    ++depth_;
    run();
    --depth_;
    if (depth_ == 0 && after) after();
}

}  // namespace zv::qt
