/*
 * Plays a headless match between two Player objects on one session. It reports the hit points
 * left, the winner, the command count and, when asked, the first broken board invariant. Each turn
 * hands control to one player and runs the session's due events while the computer player is
 * playing. A watch callback counts every command and keeps the last one, so a broken invariant can
 * be blamed on it.
 */
#include "support/match.h"

#include <algorithm>
#include <utility>

#include "platform/quiet_platform.h"
#include "screens/match.h"
#include "session/session.h"
#include "support/board_invariants.h"

namespace zv::computer {

// Sums hp over slots 1 to last_wizard for the team's wizards that are not out, counting negative
// hp as 0.
int hp_standing(const Battle& b, int team) {
    int total = 0;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        if (m.GIOCATORE == team && !is_out(m)) total += std::max(0, static_cast<int>(m.hp));
    }
    return total;
}

MatchResult play_match(const MatchSetup& setup, Player& team1, Player& team2) {
    QuietPlatform platform;
    SessionSetup rules;
    rules.match = true;
    Session session(platform, std::move(rules));
    // Nobody watches: the frames wait to be asked for, and never are.
    session.program().frames.set_painting(Painting::OnRequest);
    session.start(setup.seed);
    MatchResult result;
    Command last;
    session.watch([&](const Command& c, Source) {
        ++result.commands;
        last = c;
    });
    // The snapshot is taken right after start, so any later change to the terrain is reported as
    // broken.
    const test::Terrain terrain(session.program().battle);
    const Match& match = session.program().match;
    // Even turns go to team1. The loop ends at the turn limit, at the first broken invariant, or
    // when the match is over.
    for (int turn = 0; turn < setup.turns && result.broken.empty() && !match.over(); ++turn) {
        session.begin_turn(turn % 2 == 0 ? team1 : team2, setup.pace);
        while (session.computer_playing()) {
            const int before = result.commands;
            // Dereferences next_due, so an event must be due while the computer is playing.
            session.run_until(*session.next_due());
            // The board is checked only after a run that produced at least one command.
            if (!setup.check_board || result.commands == before) continue;
            if (auto broken = test::broken_invariants(session.program().battle, terrain);
                !broken.empty()) {
                result.broken = broken.front() + " after " + command_line(last) + " at " +
                                std::to_string(last.time) + " ms";
                break;
            }
        }
    }
    for (int team : {1, 2}) result.hp_standing[team] = hp_standing(session.program().battle, team);
    if (match.over())
        result.winner = match.result == zv::MatchResult::team1   ? 1
                        : match.result == zv::MatchResult::team2 ? 2
                                                                 : 0;
    return result;
}

// Without a winner, the hit points decide: 12 against 12 gives 0, and 15 against 12 gives 1.
int victor(const MatchResult& r) {
    if (r.winner) return *r.winner;
    const int a = r.hp_standing[1], b = r.hp_standing[2];
    return a > b ? 1 : a < b ? 2 : 0;
}

}  // namespace zv::computer
