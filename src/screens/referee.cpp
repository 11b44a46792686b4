/*
 * Watches the battle around each event under the match rules. before records for each slot the hit
 * points, mana, trap flag, turn flag, cell, movement points and spell flags, and the acting slot.
 * after compares the battle with these to log hit-point changes and spells that did something, and
 * to mark wizards that went out, which may settle the result. announce shows the result's box
 * once, after the event.
 */
#include "screens/referee.h"

#include <cstdlib>
#include <utility>

#include "battle/board_move.h"

namespace zv {
namespace {

// What a spell may set on its caster: a spell click did something when one of
// these, the mana, the movement points or the action changed.
void spell_flags(const mago& w, bool (&out)[6]) {
    // The six flags go in a fixed order, because log_spell compares them element by element with
    // the ones recorded by before.
    out[0] = w.attacco_magico;
    out[1] = w.teletrasporto;
    out[2] = w.evocazione;
    out[3] = w.pelle_pietra;
    out[4] = w.bastonefuoco;
    out[5] = w.Colpito_magia;
}

LogLine as_is(std::string text) {
    return {std::move(text), {}, true};
}

// The summoned creature gets a generic name; a wizard with an empty name becomes "mago N", with N
// its slot kept as is.
LogLine name_of(const Battle& b, int slot) {
    if (slot == kSummonSlot) return {"la creatura evocata", {}};
    const std::string& n = b.maghi[slot].nome;
    if (n.empty()) return {"mago %1", {as_is(std::to_string(slot))}};
    return as_is(n);
}

std::string_view spell_name(Spell s) {
    switch (s) {
        case Spell::FireArrow:
            return "Freccia di fuoco";
        case Spell::FireSword:
            return "Spada di fuoco";
        case Spell::Teleport:
            return "Teletrasporto";
        case Spell::MagicStone:
            return "Pietra magica";
        case Spell::StoneSkin:
            return "Pelle di pietra";
        case Spell::Summoning:
            return "Evocazione";
        case Spell::None:
            break;
    }
    return "";
}

// Positive changes get a plus sign: 5 gives "+5 PV" and -3 gives "-3 PV". Zero never comes here,
// as log_hp skips it.
LogLine points(int delta) {
    std::string number = std::to_string(delta);
    if (delta > 0) number.insert(number.begin(), '+');
    return {"%1 PV", {as_is(number)}};
}

}  // namespace

// Slot 0 is never recorded. The acting slot is taken here so that hits are credited to the wizard
// that acted before the event.
void Referee::before(const Battle& b) {
    for (int i = 1; i < kRosterSize; ++i) {
        const mago& w = b.maghi[i];
        Seen& s = seen_[i];
        s = {w.hp, w.mp, w.ferito_trappola, w.turno_fatto, cell_of(w), w.MV, {}};
        spell_flags(w, s.flags);
    }
    current_ = Battle::roster_slot(b.indice);
}

// Once the match is over nothing more is logged or marked.
void Referee::after(Battle& b, Match& m, EventKind kind, Spell spell) {
    if (m.over()) return;
    log_hp(b, m, kind);
    if (kind == EventKind::spell) log_spell(b, m, spell);
    goes_out(b, m);
}

// A newly set trap flag makes the line a trap line. Otherwise a flight logs a spell hit and a
// press logs a blow, both credited to the wizard current before the event. Changes from other
// events, and wizards already out, are not logged.
void Referee::log_hp(const Battle& b, Match& m, EventKind kind) const {
    for (int i = 1; i <= kSummonSlot; ++i) {
        const int delta = b.maghi[i].hp - seen_[i].hp;
        if (delta == 0 || m.out[i]) continue;
        const LogLine target = name_of(b, i);
        if (b.maghi[i].ferito_trappola && !seen_[i].ferito_trappola)
            m.log.push_back({"%1 cade in una trappola: %2", {target, points(delta)}});
        else if (kind == EventKind::flight)
            m.log.push_back(
                {"%1 colpisce %2 con la magia: %3", {name_of(b, current_), target, points(delta)}});
        else if (kind == EventKind::press)
            m.log.push_back({"%1 colpisce %2: %3", {name_of(b, current_), target, points(delta)}});
    }
}

// A spell is logged only when the caster's mana, turn flag, movement points or spell flags
// changed, so a spell click that had no effect leaves no line.
void Referee::log_spell(const Battle& b, Match& m, Spell spell) const {
    const int slot = Battle::roster_slot(b.indice);
    const mago& w = b.maghi[slot];
    const Seen& s = seen_[slot];
    bool flags[6];
    spell_flags(w, flags);
    const bool changed = w.mp != s.mp || w.turno_fatto != s.turno_fatto || w.MV != s.MV ||
                         !std::equal(std::begin(flags), std::end(flags), std::begin(s.flags));
    if (changed && spell != Spell::None)
        m.log.push_back({"%1: %2", {name_of(b, slot), {std::string(spell_name(spell)), {}}}, true});
}

// `gone` starts true for teams 1 and 2 and is cleared by any of their wizards still in, so a team
// with no wizard at all counts as gone. The cue takes the wizard's cell if it is on the shown
// board, and otherwise the cell recorded before the event. The sound plays and the result is
// reconsidered only when some wizard went out in this event; both teams gone is a draw.
void Referee::goes_out(Battle& b, Match& m) {
    bool gone[3] = {false, true, true};  // by team: every wizard of it is out
    bool any_new = false;
    for (int i = 1; i <= b.last_wizard(); ++i) {
        const mago& w = b.maghi[i];
        const int team = w.GIOCATORE;
        if (!is_out(w)) {
            if (team == 1 || team == 2) gone[team] = false;
            continue;
        }
        if (m.out[i]) continue;
        m.out[i] = true;
        any_new = true;
        // The cell where the board last showed it.
        const Cell here = cell_of(w);
        const bool shown =
            here.c >= 1 && here.c <= kShownColumns && here.r >= 1 && here.r <= kShownRows;
        m.cues.push_back({i, shown ? here : seen_[i].cell, !w.vivo});
        m.log.push_back({w.vivo ? "%1 è fuori dal campo" : "%1 è morto", {name_of(b, i)}});
        b.platform.log_event({"out", static_cast<double>(i)});
    }
    if (!any_new) return;
    b.platform.play_sound("\\Audio\\caduta.Wav");
    if (gone[1] && gone[2])
        m.result = MatchResult::draw;
    else if (gone[1])
        m.result = MatchResult::team2;
    else if (gone[2])
        m.result = MatchResult::team1;
    if (!m.over()) return;
    m.log.push_back({match_text::result(m.result), {}});
    b.platform.log_event({"result", result_name(m.result)});
    announce_ = true;
}

// announce_ is set only when goes_out settles a result, and cleared here, so the box is shown
// once.
void Referee::announce(Battle& b, Match& m) {
    if (!announce_) return;
    announce_ = false;
    b.platform.message_box(match_text::result(m.result));
}

}  // namespace zv
