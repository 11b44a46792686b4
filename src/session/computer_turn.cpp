#include "session/computer_turn.h"

namespace zv::computer {

void ComputerTurn::begin(int64_t now) {
    player_.begin_turn();
    due_ = now + pace_;
    // A match that has ended takes no more turns.
    playing_ = !dispatcher_.program().match.over();
}

std::optional<Command> ComputerTurn::step(int64_t now) {
    if (!playing_) return std::nullopt;
    Program& program = dispatcher_.program();
    program.advance_to(now);
    auto c = player_.next(program.battle);
    if (c) {
        c->time = now;
        dispatcher_.run(*c);
    }
    playing_ = !player_.passed() && !program.ended() && !program.match.over();
    due_ = now + pace_;
    return c;
}

}  // namespace zv::computer
