// Someone who plays a team's turns one command at a time: the computer
// opponent, or the random player it is measured against.
#pragma once

#include <optional>

#include "commands/command.h"

namespace zv::computer {

class Player {
  public:
    virtual ~Player() = default;
    virtual int team() const = 0;
    // Forgets the last turn: the next command starts a new one.
    virtual void begin_turn() = 0;
    // The next command of the turn, or nothing while it waits for a projectile
    // to land. After "Passa turno" it returns nothing until the next turn.
    virtual std::optional<Command> next(const Battle& b) = 0;
    // It has clicked "Passa turno".
    virtual bool passed() const = 0;
};

}  // namespace zv::computer
