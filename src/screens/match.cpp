/*
 * Holds the match's texts and its out rule. It fills a log line's placeholders with its parts,
 * names the results for the dump and for the players, and lists the log texts for the translators.
 */
#include "screens/match.h"

#include <array>

#include "battle/board_move.h"

namespace zv {

// Each "%n" with n from 1 to 9 is replaced by part n-1, expanded the same way. "%1 PV" with part
// "+3" gives "+3 PV". A "%" before any other character, or before a number with no such part, is
// copied as it stands.
std::string italian(const LogLine& line) {
    std::string out;
    for (size_t i = 0; i < line.text.size(); ++i) {
        const char c = line.text[i];
        const char next = i + 1 < line.text.size() ? line.text[i + 1] : '\0';
        // Computed before the checks and wraps for non-digits, but it is only used once `next` is
        // known to be 1–9.
        const auto part = static_cast<size_t>(next - '1');
        if (c == '%' && next >= '1' && next <= '9' && part < line.parts.size()) {
            out += italian(line.parts[part]);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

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
    // Reached only by a value outside the four enumerators.
    return "playing";
}

namespace match_text {

LogLine turn_passed(int side) {
    // The side number is kept as is, so translators see only the sentence.
    return {"Passa turno: tocca alla squadra %1", {{std::to_string(side), {}, true}}};
}

std::span<const char* const> log_texts() {
    static constexpr std::array kTexts{
        "Passa turno: tocca alla squadra %1",
        "%1 cade in una trappola: %2",
        "%1 colpisce %2 con la magia: %3",
        "%1 colpisce %2: %3",
        "%1 è fuori dal campo",
        "%1 è morto",
        "%1 PV",
        "la creatura evocata",
        "mago %1",
        "Freccia di fuoco",
        "Spada di fuoco",
        "Teletrasporto",
        "Pietra magica",
        "Pelle di pietra",
        "Evocazione",
        "Vince la squadra 1!",
        "Vince la squadra 2!",
        "Pareggio!",
    };
    return kTexts;
}

// The playing state gives an empty text.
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

// A dead wizard is out wherever it stands. A living one is out outside columns 1..kShownColumns or
// rows 1..kShownRows, both inclusive.
bool is_out(const mago& w) {
    const Cell c = cell_of(w);
    return !w.vivo || c.c < 1 || c.c > kShownColumns || c.r < 1 || c.r > kShownRows;
}

}  // namespace zv
