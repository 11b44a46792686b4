#include "session/computer_turn.h"

namespace zv::computer {

void ComputerTurn::begin(const Program& program, int64_t now) {
    player_.begin_turn();
    due_ = now + pace_;
    // A match that has ended takes no more turns.
    playing_ = !program.match.over();
}

std::optional<Command> ComputerTurn::next(const Program& program) {
    // The match ended while the clock ran up to this command.
    if (program.match.over()) return std::nullopt;
    auto c = player_.next(program.battle);
    if (c) c->time = due_;
    due_ += pace_;
    return c;
}

void ComputerTurn::ran(const Program& program) {
    playing_ = !player_.passed() && !program.ended() && !program.match.over();
}

}  // namespace zv::computer
