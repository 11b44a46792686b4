#include "session/lockstep.h"

#include "dump/state_hash.h"
#include "interaction/board_click.h"

namespace zv {
namespace {

// A press that would make a wizard of another team than `team` the current one.
bool selects_other_team(const Battle& b, const Command& c, int team) {
    if (c.kind != CommandKind::press) return false;
    const Cell cell = cell_at(c.x, c.y);
    if (!on_shown_board(cell) || b.occupante(cell.c, cell.r) == 0) return false;
    const mago& k = b.on_cell(cell.c, cell.r);
    const mago& s = b.maghi[Battle::roster_slot(b.indice)];
    if (!k.vivo || k.SELEZIONATO || s.mod_spinta || s.attacco_fisico || s.attacco_magico)
        return false;
    return k.GIOCATORE != team;
}

}  // namespace

Lockstep::Lockstep(Session& session, int team, std::function<void(const std::string&)> send)
    : session_(session), team_(team), send_(std::move(send)) {
    session_.watch([this](const Command& c, Source s) { before(c, s); });
    session_.watch_done([this](const Command& c, Source s) { after(c, s); });
}

void Lockstep::set_seed(uint64_t seed) {
    seed_ = seed;
    keep_clock();
}

void Lockstep::connected() {
    send(PeerHello{static_cast<int64_t>(history_.size())});
}

std::optional<int64_t> Lockstep::horizon() const {
    if (our_turn() && !catching_up_) return std::nullopt;
    return std::max(peer_time_, session_.now());
}

void Lockstep::tick(int64_t now) {
    // A game started again vouches for nothing before it has caught up.
    if (!our_turn() || catching_up_ || now - news_sent_ < kClockNewsMs) return;
    news_sent_ = now;
    send(PeerClock{now});
}

void Lockstep::before(const Command&, Source) {
    pointer_before_ = shown_pointer(session_.program());
    ours_before_ = our_turn();
}

void Lockstep::after(const Command& c, Source source) {
    // Both games turn the match rules on at the start, each on its own.
    if (c.kind == CommandKind::match) return;
    const uint64_t hash = state_hash(session_.program());
    const Cell at = cell_at(c.x, c.y);
    const std::pair cell{at.c, at.r};
    if (source == Source::peer) {
        // The peer kept this hover, as its recording did: both sides' recordings agree.
        if (c.kind == CommandKind::hover) hover_cell_ = cell;
        history_.push_back({applying_->team, hash, c});
        send(PeerHash{static_cast<int64_t>(history_.size()), hash});
        if (hash != applying_->hash) found_mismatch(static_cast<int64_t>(history_.size()));
        keep_clock();
        return;
    }
    // The window's closing ends this side's game only: the peer waits for it.
    if (c.kind == CommandKind::close || !ours_before_) return;
    if (c.kind == CommandKind::hover) {
        if (cell == hover_cell_ && shown_pointer(session_.program()) == pointer_before_) return;
        hover_cell_ = cell;
    }
    history_.push_back({team_, hash, c});
    send(PeerCommand{static_cast<int64_t>(history_.size()), team_, hash, c});
    news_sent_ = c.time;
    keep_clock();
}

std::optional<std::string> Lockstep::receive(std::string_view text) {
    auto why = take(text);
    keep_clock();
    return why;
}

std::optional<std::string> Lockstep::take(std::string_view text) {
    auto read = read_peer_message(text);
    if (auto* error = std::get_if<std::string>(&read)) return *error;
    if (mismatch_) return std::nullopt;
    const PeerMessage& m = std::get<PeerMessage>(read);
    if (const auto* s = std::get_if<PeerSeed>(&m)) {
        if (seed_)
            return s->seed == *seed_ ? std::nullopt
                                     : std::optional<std::string>("a different seed");
        seed_ = s->seed;
        catching_up_ = true;
        if (start) start(s->seed);
        return std::nullopt;
    }
    if (const auto* h = std::get_if<PeerHello>(&m)) {
        answer_hello(h->have);
        return std::nullopt;
    }
    if (!seed_) return std::nullopt;  // the seed is on its way: the command comes again
    if (const auto* c = std::get_if<PeerCommand>(&m)) return apply(*c);
    if (const auto* h = std::get_if<PeerHash>(&m)) {
        // The peer ran a command that has not reached this side yet.
        if (h->number > static_cast<int64_t>(history_.size())) return ask_for_the_rest();
        if (history_[static_cast<size_t>(h->number - 1)].hash != h->hash) found_mismatch(h->number);
        return std::nullopt;
    }
    const int64_t t = std::get<PeerClock>(m).time;
    if (t > session_.now() + kLongestWaitMs) return std::string("a time too far ahead");
    catching_up_ = false;
    if (our_turn()) {
        // This side, before it started again, had vouched for its clock up to
        // t: it goes on from there.
        if (t > session_.now()) session_.program().advance_to(t);
        news_sent_ = std::max(news_sent_, t);
        return std::nullopt;
    }
    if (t < peer_time_)
        return "a time earlier than the last (" + std::to_string(t) + " after " +
               std::to_string(peer_time_) + ")";
    peer_time_ = t;
    return std::nullopt;
}

std::optional<std::string> Lockstep::refusal(const PeerCommand& m) const {
    if (m.team != side_to_play()) return std::string("a command out of turn");
    if (m.command.kind == CommandKind::match) return std::string("the match rules once more");
    if (m.command.time < peer_time_ || m.command.time < session_.now())
        return "a time earlier than the last (" + std::to_string(m.command.time) + " after " +
               std::to_string(std::max(peer_time_, session_.now())) + ")";
    if (m.command.time > session_.now() + kLongestWaitMs)
        return std::string("a time too far ahead");
    if (selects_other_team(session_.program().battle, m.command, m.team))
        return std::string("a command for the other side's wizards");
    return std::nullopt;
}

std::optional<std::string> Lockstep::apply(const PeerCommand& m) {
    const auto have = static_cast<int64_t>(history_.size());
    if (m.number <= have) return std::nullopt;  // sent again: already run
    if (m.number > have + 1) return ask_for_the_rest();
    if (auto why = refusal(m)) return why;
    peer_time_ = m.command.time;
    applying_ = m;
    session_.feed(m.command);
    applying_.reset();
    return std::nullopt;
}

std::optional<std::string> Lockstep::ask_for_the_rest() {
    // Some went missing on the way: ask once for what follows the last one run.
    const auto have = static_cast<int64_t>(history_.size());
    if (asked_for_ != have) send(PeerHello{have});
    asked_for_ = have;
    return std::nullopt;
}

void Lockstep::answer_hello(int64_t have) {
    // The guest before the match: its own hello may have gone out before the
    // host listened.
    if (!seed_) return send(PeerHello{0});
    send(PeerSeed{*seed_});
    const auto mine = static_cast<int64_t>(history_.size());
    if (have > mine) {
        send(PeerHello{mine});
        return;
    }
    for (int64_t n = have + 1; n <= mine; ++n) {
        const Entry& e = history_[static_cast<size_t>(n - 1)];
        send(PeerCommand{n, e.team, e.hash, e.command});
    }
    // Where the side to play had got to: the peer, if it has just started
    // again, goes on from the time it had vouched for before.
    send(PeerClock{our_turn() ? session_.now() : std::max(peer_time_, session_.now())});
}

void Lockstep::found_mismatch(int64_t number) {
    if (mismatch_) return;
    mismatch_ = number;
    if (on_mismatch) on_mismatch(number);
}

}  // namespace zv
