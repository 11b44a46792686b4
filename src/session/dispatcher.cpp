/*
 * Brings each command to the program: arrive moves the battle clock to the command's time, and
 * handle maps the command's kind onto the matching program call.
 */
#include "session/dispatcher.h"

#include <algorithm>

namespace zv {

Command Dispatcher::arrive(Command c) {
    program_.advance_to(c.time);
    // A command timed 50 with the clock already at 80 runs stamped 80.
    c.time = std::max(c.time, now());
    return c;
}

void Dispatcher::handle(const Command& c) {
    switch (c.kind) {
        case CommandKind::press:
            program_.p_mousedown(c.x, c.y);
            break;
        case CommandKind::hover:
            program_.p_mousemove(c.x, c.y);
            break;
        case CommandKind::click:
            program_.click(*c.element);
            break;
        case CommandKind::type:
            program_.gruppo.Text1 = c.text;
            break;
        case CommandKind::close:
            program_.close(c.window);
            break;
    }
}

}  // namespace zv
