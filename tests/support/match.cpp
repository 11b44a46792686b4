#include "support/match.h"

#include <algorithm>

#include "platform/quiet_platform.h"
#include "session/computer_turn.h"
#include "support/board_invariants.h"

namespace zv::computer {

int hp_standing(const Battle& b, int team) {
    int total = 0;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& m = b.maghi[static_cast<size_t>(i)];
        if (m.GIOCATORE == team && m.vivo) total += std::max(0, static_cast<int>(m.hp));
    }
    return total;
}

MatchResult play_match(const MatchSetup& setup, Player& team1, Player& team2) {
    QuietPlatform platform;
    Program program(platform);
    Dispatcher dispatcher(program);
    program.start(setup.seed);
    MatchResult result;
    const test::Terrain terrain(program.battle);
    if (setup.check_board)
        dispatcher.after_each([&](const Command& c) {
            if (!result.broken.empty()) return;
            if (auto broken = test::broken_invariants(program.battle, terrain); !broken.empty())
                result.broken = broken.front() + " after " + command_line(c) + " at " +
                                std::to_string(c.time) + " ms";
        });
    dispatcher.after_each([&](const Command&) { ++result.commands; });
    for (int turn = 0; turn < setup.turns && result.broken.empty(); ++turn) {
        Player& player = turn % 2 == 0 ? team1 : team2;
        ComputerTurn driver(dispatcher, player, setup.pace);
        driver.begin(dispatcher.now());
        while (driver.playing()) driver.step(driver.due());
    }
    for (int team : {1, 2}) result.hp_standing[team] = hp_standing(program.battle, team);
    return result;
}

}  // namespace zv::computer
