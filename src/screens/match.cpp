#include "screens/match.h"

#include "battle/board_move.h"

namespace zv {

std::string_view result_name(MatchResult r) {
    switch (r) {
        case MatchResult::playing:
            return "playing";
        case MatchResult::team1:
            return "team 1";
        case MatchResult::team2:
            return "team 2";
        case MatchResult::draw:
            return "draw";
    }
    return "playing";
}

namespace match_text {

std::string side_to_play(int side) {
    return "Squadra " + std::to_string(side);
}

std::string turn_passed(int side) {
    return "Passa turno: tocca alla squadra " + std::to_string(side);
}

std::string result(MatchResult r) {
    switch (r) {
        case MatchResult::team1:
            return "Vince la squadra 1!";
        case MatchResult::team2:
            return "Vince la squadra 2!";
        case MatchResult::draw:
            return "Pareggio!";
        case MatchResult::playing:
            break;
    }
    return "";
}

}  // namespace match_text

bool is_out(const mago& w) {
    const Cell c = cell_of(w);
    return !w.vivo || c.c < 1 || c.c > kShownColumns || c.r < 1 || c.r > kShownRows;
}

}  // namespace zv
