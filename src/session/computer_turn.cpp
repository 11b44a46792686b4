#include "session/computer_turn.h"

namespace zv::computer {

void ComputerTurn::begin(int64_t now) {
    player_.begin_turn();
    due_ = now + pace_;
    playing_ = true;
}

std::optional<Command> ComputerTurn::next(const Program& program) {
    auto c = player_.next(program.battle);
    if (c) c->time = due_;
    due_ += pace_;
    return c;
}

void ComputerTurn::ran(const Program& program) {
    playing_ = !player_.passed() && !program.ended();
}

}  // namespace zv::computer
