#include "session/dispatcher.h"

#include <algorithm>

namespace zv {

Command Dispatcher::arrive(Command c) {
    program_.advance_to(c.time);
    c.time = std::max(c.time, now());
    return c;
}

void Dispatcher::handle(const Command& c) {
    bool done = true;
    switch (c.kind) {
        case CommandKind::press:
            done = program_.p_mousedown(c.x, c.y, c.right);
            break;
        case CommandKind::hover:
            program_.p_mousemove(c.x, c.y);
            break;
        case CommandKind::click:
            done = program_.click(*c.element);
            break;
        case CommandKind::key:
            done = program_.key(c.text);
            break;
        case CommandKind::match:
            program_.start_match();
            break;
        case CommandKind::type:
            program_.gruppo.Text1 = c.text;
            break;
        case CommandKind::close:
            program_.close(c.window);
            break;
    }
    // The match rules refused it: the event log says so.
    if (!done) program_.battle.platform.log_event({"refused", command_line(c)});
}

}  // namespace zv
