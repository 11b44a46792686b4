#include "support/match.h"

#include <algorithm>

#include "platform/quiet_platform.h"
#include "session/session.h"

namespace zv::computer {

int hp_standing(const Battle& b, int team) {
    int total = 0;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        if (m.GIOCATORE == team && m.vivo) total += std::max(0, static_cast<int>(m.hp));
    }
    return total;
}

std::string board_fault(const Battle& b) {
    int selected = 0;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        const std::string who = "wizard " + std::to_string(i);
        if (m.SELEZIONATO) ++selected;
        if (m.MV < 0) return who + " has movement points below 0";
        if (m.vivo && b.occupante(m.POSX, m.POSY) != i) return who + " is not on its cell";
    }
    if (selected > 1) return "more than one wizard selected";
    for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y) {
            const int k = static_cast<int>(b.occupante(x, y));
            if (k == 0 || k == 9) continue;
            if (k < 0 || k > b.last_wizard()) return "a cell holds slot " + std::to_string(k);
            const mago& m = b.maghi[static_cast<size_t>(k)];
            if (m.POSX != x || m.POSY != y)
                return "cell " + std::to_string(x) + "," + std::to_string(y) +
                       " names a wizard standing elsewhere";
        }
    return {};
}

MatchResult play_match(const MatchSetup& setup, Player& team1, Player& team2) {
    QuietPlatform platform;
    Session session(platform);
    session.start(setup.seed);
    MatchResult result;
    Command last;
    session.watch([&](const Command& c, Source) {
        ++result.commands;
        last = c;
    });
    for (int turn = 0; turn < setup.turns && result.broken.empty(); ++turn) {
        session.begin_turn(turn % 2 == 0 ? team1 : team2, setup.pace);
        while (session.computer_playing()) {
            const int before = result.commands;
            session.run_until(*session.next_due());
            if (!setup.check_board || result.commands == before) continue;
            if (auto fault = board_fault(session.program().battle); !fault.empty()) {
                result.broken = fault + " after " + command_line(last) + " at " +
                                std::to_string(last.time) + " ms";
                break;
            }
        }
    }
    for (int team : {1, 2}) result.hp_standing[team] = hp_standing(session.program().battle, team);
    return result;
}

}  // namespace zv::computer
