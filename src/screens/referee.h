// The referee of a match: it looks at the battle before and after every event
// and writes what happened into the match's battle log, announces every wizard
// that goes out (a cue, a sound, an event-log entry) and the result (a message
// box, an event-log entry). It changes nothing in the battle.
#pragma once

#include <array>

#include "battle/schools.h"
#include "screens/match.h"

namespace zv {

// What the event was, as far as the battle log tells it apart.
enum class EventKind : uint8_t { press, flight, spell, other };

class Referee {
  public:
    // Takes note of the battle before an event.
    void before(const Battle& b);
    // After the event: the log, the wizards gone out and the result. `spell`
    // is the spell clicked when the event was a click on a spell icon.
    void after(Battle& b, Match& m, EventKind kind, Spell spell = Spell::None);
    // The result's message box, once the event that decided it is over.
    void announce(Battle& b, Match& m);

  private:
    struct Seen {
        int hp = 0, mp = 0;
        bool ferito_trappola = false, turno_fatto = false;
        Cell cell;
        double MV = 0;
        bool flags[6]{};
    };

    void log_hp(const Battle& b, Match& m, EventKind kind) const;
    void log_spell(const Battle& b, Match& m, Spell spell) const;
    void goes_out(Battle& b, Match& m);

    std::array<Seen, kRosterSize> seen_{};
    int current_ = 0;
    bool announce_ = false;
};

}  // namespace zv
