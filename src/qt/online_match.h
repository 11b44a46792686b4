// A match against a game on another machine: the broker link and the lockstep
// bound to the session and its pump. The session takes the player's input
// only in this side's turn and holds its clock at the other side's news; the
// computer may play this side. A small window shows the invitation code and
// how the link stands.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <optional>
#include <string>

#include "qt/broker_link.h"
#include "qt/pump.h"
#include "session/lockstep.h"
#include "session/session.h"

namespace zv::qt {

class OnlineMatch {
  public:
    // `record`: the recording's file, beside which a mismatch is written.
    OnlineMatch(Session& session, const Invitation& invitation, int team, std::string record);
    ~OnlineMatch();
    OnlineMatch(const OnlineMatch&) = delete;
    OnlineMatch& operator=(const OnlineMatch&) = delete;

    // Connects to the broker and shows the window (with the code, for the host).
    void open(bool show_code);
    // The host's seed.
    void set_seed(uint64_t seed) { lockstep_.set_seed(seed); }
    // The guest waits for the host's seed, the event loop running; nothing
    // when the host did not answer in time.
    std::optional<uint64_t> wait_for_seed(int timeout_ms);
    // Runs what the other game has sent so far, and from now on wakes the
    // pump whenever a message may have changed the session.
    void begin(Pump& pump);

  private:
    void on_received(const QByteArray& body);
    void handle(const std::string& body);
    void on_tick();
    void on_mismatch(int64_t number);
    void say(const QString& text);

    Session& session_;
    int team_;
    std::string record_;
    Invitation invitation_;
    BrokerLink link_;
    Lockstep lockstep_;
    std::optional<uint64_t> seed_seen_;
    std::deque<std::string> waiting_;
    Pump* pump_ = nullptr;
    QTimer timer_;
    qint64 last_heard_ = 0;
    bool closed_ = false;
    QWidget window_;
    QLineEdit* code_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace zv::qt
