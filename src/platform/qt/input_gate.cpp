#include "platform/qt/input_gate.h"

namespace zv::qt {

void InputGate::run(const std::function<void(Program&)>& handler) {
    if (depth_ == 0 && before) before();
    ++depth_;
    handler(program_);
    --depth_;
    if (depth_ == 0 && after) after();
}

void InputGate::click(Window screen, std::string_view name, int index) {
    if (const Element* e = find_element(screen, name, index)) run([e](Program& p) { p.click(*e); });
}

void InputGate::click_caption(Window screen, std::string_view caption) {
    if (const Element* e = find_element_by_caption(screen, caption))
        run([e](Program& p) { p.click(*e); });
}

}  // namespace zv::qt
