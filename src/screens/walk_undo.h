// Taking back a walk: the walks of this turn, newest last, each with the
// wizard's cell and movement points before and after it. A walk can be taken
// back while its wizard stands as the walk left it (it has done nothing since)
// and the walk met no trap, pit or bonus.
#pragma once

#include <vector>

#include "battle/grid.h"

namespace zv {

struct Battle;

class WalkUndo {
  public:
    // Around a press on the board: a press that walked the current wizard is kept.
    void before_press(const Battle& b);
    void after_press(const Battle& b);
    // The turn has passed: this turn's walks can no longer be taken back.
    void clear() { walks_.clear(); }

    // Takes back the newest walk, if it still can be; true when it did.
    bool undo(Battle& b);

  private:
    struct Walk {
        int slot = 0;
        Cell from, to;
        double mv_before = 0, mv_after = 0;
        int hp = 0, mp = 0;
    };
    struct Before {
        int slot = 0;
        Cell cell;
        double mv = 0;
        bool done = false;
    };

    Before before_;
    std::vector<Walk> walks_;
};

}  // namespace zv
