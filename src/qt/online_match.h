// A match against a game on another machine: the broker link and the lockstep
// bound to the windows. The player's input counts only in this side's turn;
// while the other side plays the clock follows its news; the computer may
// play this side. A small window shows the invitation code and how the link
// stands.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "computer/computer.h"
#include "qt/broker_link.h"
#include "qt/pump.h"
#include "qt/screens_view.h"
#include "session/computer_turn.h"
#include "session/lockstep.h"

namespace zv::qt {

struct OnlineOptions {
    std::optional<int> computer;  // the computer plays this side
    std::string record;           // the recording's file, beside which a mismatch is written
};

class OnlineMatch {
  public:
    OnlineMatch(Dispatcher& dispatcher, const Invitation& invitation, int team,
                OnlineOptions options);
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
    // Takes over the clock, the player's input and the computer, and runs
    // what the other game has sent so far.
    void begin(Screens& screens, Pump& pump);

  private:
    void on_received(const QByteArray& body);
    void handle(const std::string& body);
    void on_tick();
    void keep_clock();
    void on_mismatch(int64_t number);
    void say(const QString& text);

    Dispatcher& dispatcher_;
    int team_;
    OnlineOptions options_;
    Invitation invitation_;
    BrokerLink link_;
    Lockstep lockstep_;
    std::optional<uint64_t> seed_seen_;
    std::deque<std::string> waiting_;
    Screens* screens_ = nullptr;
    Pump* pump_ = nullptr;
    std::unique_ptr<computer::Computer> computer_;
    std::unique_ptr<computer::ComputerTurn> turn_;
    QTimer timer_;
    qint64 last_heard_ = 0;
    bool closed_ = false;
    QWidget window_;
    QLineEdit* code_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace zv::qt
