/*
 * Runs one networked match. Messages from the broker link go to the lockstep, and the lockstep's
 * outgoing messages go back through the same link. Before begin, only a seed is taken until one is
 * seen; later messages queue in waiting_ until begin replays them in order and hands over the
 * pump. From then on, each message is handled at once and wakes the pump, and a 20 ms timer lets
 * the lockstep tick in this side's turn and keeps the status line current. A refused message
 * closes the link for good, and a mismatch writes this side's state to a file beside the
 * recording.
 */
#include "qt/online_match.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <fstream>
#include <iostream>

#include "dump/state_dump.h"
#include "qt/game_texts.h"

namespace zv::qt {
namespace {

// How often the link is looked after: the clock's news, the computer, the status.
constexpr int kTickMs = 20;
// Silence from the side to play after which this side says it is waiting.
constexpr qint64 kQuietMs = 3000;

qint64 wall_ms() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

OnlineMatch::OnlineMatch(Session& session, const Invitation& invitation, int team,
                         std::string record)
    : session_(session),
      team_(team),
      record_(std::move(record)),
      invitation_(invitation),
      link_(invitation, team),
      lockstep_(session, team,
                [this](const std::string& m) { link_.send(QByteArray::fromStdString(m)); }) {
    // The other side's seed is only noted here; wait_for_seed reads it.
    lockstep_.start = [this](uint64_t seed) { seed_seen_ = seed; };
    lockstep_.on_mismatch = [this](int64_t n) { on_mismatch(n); };
    // A test's switch: one field changed on this side just before command N runs.
    if (const int n = qEnvironmentVariableIntValue("ZORVALIS_TEST_DESYNC"); n > 0)
        session_.watch([this, n, done = false](const Command& c, Source) mutable {
            if (done || c.kind == CommandKind::match ||
                lockstep_.history().size() + 1 != static_cast<size_t>(n))
                return;
            done = true;
            session_.program().battle.maghi[1].corpo += 1;
        });
    QObject::connect(&link_, &BrokerLink::received,
                     [this](const QByteArray& b) { on_received(b); });
    QObject::connect(&link_, &BrokerLink::connected, [this] {
        // A fresh connection counts as news, so the quiet period starts over.
        last_heard_ = wall_ms();
        lockstep_.connected();
    });
    QObject::connect(&link_, &BrokerLink::dropped,
                     [this] { say(game_text("Collegamento perso: nuovo tentativo…")); });
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { on_tick(); });

    window_.setWindowTitle(game_text("Zorvalis - partita in rete"));
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(new QLabel(team == 1 ? game_text("Squadra 1 (host). Codice d'invito:")
                                           : game_text("Squadra 2 (ospite).")));
    code_ = new QLineEdit(&window_);
    code_->setReadOnly(true);
    code_->setMinimumWidth(420);
    layout->addWidget(code_);
    status_ = new QLabel(game_text("Collegamento al broker…"), &window_);
    layout->addWidget(status_);
}

// The link goes first: nothing it reports may reach the window being taken down.
OnlineMatch::~OnlineMatch() {
    link_.close();
    const auto& c = link_.counts();
    std::cerr << "zorvalis: online: sent " << c.sent << " messages (" << c.bytes_sent
              << " bytes), received " << c.received << " (" << c.bytes_received << " bytes); "
              << "dropped " << c.forged << " forged, " << c.replayed << " replayed, " << c.oversized
              << " oversized\n";
}

void OnlineMatch::open(bool show_code) {
    if (show_code) {
        // The host's code is shown already selected so it can be copied at once; the guest's field
        // is hidden.
        code_->setText(invitation_.code());
        code_->selectAll();
    } else {
        code_->hide();
    }
    window_.show();
    // The link and the timer start here, but on_tick does nothing until begin supplies the pump.
    link_.open();
    timer_.start();
}

std::optional<uint64_t> OnlineMatch::wait_for_seed(int timeout_ms) {
    say(game_text("In attesa dell'host…"));
    // A nested event loop keeps the link working while the caller waits. It ends when the give-up
    // timer fires, or when the 10 ms check finds a seed or a closed link.
    QEventLoop loop;
    QTimer give_up;
    give_up.setSingleShot(true);
    QObject::connect(&give_up, &QTimer::timeout, &loop, &QEventLoop::quit);
    give_up.start(timeout_ms);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (seed_seen_ || closed_) loop.quit();
    });
    look.start(10);
    loop.exec();
    // This is empty when time ran out, or when the link closed before a seed arrived.
    return seed_seen_;
}

void OnlineMatch::begin(Pump& pump) {
    pump_ = &pump;
    // Queued messages run in arrival order; after a refusal, the rest are thrown away.
    while (!waiting_.empty() && !closed_) {
        const std::string body = std::move(waiting_.front());
        waiting_.pop_front();
        handle(body);
    }
    waiting_.clear();
    // The pump is woken even when nothing was queued.
    pump.wake();
}

void OnlineMatch::on_received(const QByteArray& body) {
    if (closed_) return;
    last_heard_ = wall_ms();
    std::string text = body.toStdString();
    // Once the battle has begun, every message is handled as it arrives.
    if (pump_) return handle(text);
    // Before the battle has started only the seed is taken; what follows it
    // waits for the battle. What came before it the host sent before it
    // answered this side's hello, and the answer holds it all again, up to
    // where the host's clock stood: its old clock news would only hide the
    // commands the answer brings.
    if (!seed_seen_) {
        // This is a prefix test: anything not starting with "seed " is dropped here.
        if (text.rfind("seed ", 0) != 0) return;
        if (auto why = lockstep_.receive(text)) {
            std::cerr << "zorvalis: online: refused a message: " << *why << "\n";
            // A refused seed closes the link, so wait_for_seed stops waiting and returns nothing.
            closed_ = true;
            link_.close();
        }
        return;
    }
    waiting_.push_back(std::move(text));
}

void OnlineMatch::handle(const std::string& body) {
    if (const auto why = lockstep_.receive(body)) {
        std::cerr << "zorvalis: online: refused a message from the other game: " << *why << "\n";
        say(game_text("Collegamento chiuso: messaggio non valido dall'avversario."));
        closed_ = true;
        link_.close();
    }
    // The pump is woken whether or not the message was accepted.
    pump_->wake();
}

void OnlineMatch::on_tick() {
    // Ticks stop for good after a close or a mismatch; before begin there is no pump to work with.
    if (!pump_ || closed_ || lockstep_.mismatch()) return;
    if (lockstep_.our_turn()) {
        // last_heard_ is reset on each tick of this side's turn, so the quiet period is counted
        // from the end of that turn.
        lockstep_.tick(session_.now());
        say(link_.is_up() ? game_text("Tocca a te.")
                          : game_text("Collegamento perso: nuovo tentativo…"));
        last_heard_ = wall_ms();
    } else if (!link_.is_up()) {
        say(game_text("Collegamento perso: nuovo tentativo…"));
    } else if (wall_ms() - last_heard_ > kQuietMs) {
        say(game_text("In attesa dell'avversario…"));
    } else {
        say(game_text("Tocca all'avversario."));
    }
}

void OnlineMatch::on_mismatch(int64_t number) {
    const std::string base =
        !record_.empty()
            ? record_
            : (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/online")
                  .toStdString();
    // Creates the file's folder; section drops everything after the last slash.
    QDir().mkpath(QString::fromStdString(base).section('/', 0, -2));
    // Example: the recording "/tmp/rec" on team 2 gives "/tmp/rec.mismatch-team2.json".
    const std::string path = base + ".mismatch-team" + std::to_string(team_) + ".json";
    std::ofstream(path) << dump_state(session_.program()).dump() << '\n';
    std::cerr << "zorvalis: online: the two games differ after command " << number
              << "; the match stops; this side's state is in " << path << "\n";
    say(game_text("Partita interrotta: le due partite divergono al comando %1.").arg(number));
}

void OnlineMatch::say(const QString& text) {
    // The text is set only when it differs, since the timer calls this every 20 ms.
    if (status_->text() != text) status_->setText(text);
}

}  // namespace zv::qt
