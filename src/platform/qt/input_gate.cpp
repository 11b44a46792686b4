/*
 * Each submitted command passes the optional accepts filter, is stamped with a time and runs
 * inside hold, which counts nesting so that before and after fire only around the outermost run.
 */
#include "platform/qt/input_gate.h"

#include "screens/elements.h"

namespace zv::qt {

void InputGate::submit(Command c) {
    if (accepts && !accepts(c)) return;
    // Uses the injected clock when one is set, and the dispatcher's time otherwise.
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

void InputGate::click(Window screen, std::string_view name, int index) {
    if (const Element* e = find_element(screen, name, index)) submit(Command::click(*e));
}

void InputGate::click_caption(Window screen, std::string_view caption) {
    if (const Element* e = find_element_by_caption(screen, caption)) submit(Command::click(*e));
}

}  // namespace zv::qt
