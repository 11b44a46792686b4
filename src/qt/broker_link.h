// The link of an online match to its broker, through libmosquitto, inside Qt's
// event loop: a socket notifier reads and writes the library's socket, a timer
// runs its housekeeping (keep-alive, retries) and reconnects after a drop. Both
// games connect outward; each publishes on its own team's topic and listens on
// the other's:
//
//   zorvalis/MATCH/1   what team 1 sends      zorvalis/MATCH/2   what team 2 sends
//
// Every message is sealed with the match's secret; what fails to open is
// counted and dropped, never handed on.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "qt/envelope.h"
#include "qt/invitation.h"

struct mosquitto;
struct mosquitto_message;
class QSocketNotifier;

namespace zv::qt {

class BrokerLink : public QObject {
    Q_OBJECT

  public:
    struct Counts {
        int sent = 0;
        int received = 0;
        int forged = 0;
        int replayed = 0;
        int oversized = 0;
        qint64 bytes_sent = 0;
        qint64 bytes_received = 0;
    };

    BrokerLink(const Invitation& invitation, int team, QObject* parent = nullptr);
    ~BrokerLink() override;
    BrokerLink(const BrokerLink&) = delete;
    BrokerLink& operator=(const BrokerLink&) = delete;

    // Connects, and connects again after every drop until `close`.
    void open();
    // Ends the link for good.
    void close();
    // Seals a message and publishes it on this side's topic.
    void send(const QByteArray& body);

    bool is_up() const { return up_; }
    const Counts& counts() const { return counts_; }
    QString topic(int team) const;

  Q_SIGNALS:
    // Connected and listening to the peer (again).
    void connected();
    void dropped();
    // A message from the peer, opened.
    void received(const QByteArray& body);

  private:
    static void on_connect(mosquitto*, void* self, int rc);
    static void on_subscribe(mosquitto*, void* self, int mid, int count, const int* qos);
    static void on_disconnect(mosquitto*, void* self, int rc);
    static void on_message(mosquitto*, void* self, const mosquitto_message* m);
    void watch_socket();
    void lost();
    void housekeeping();

    Invitation invitation_;
    int team_;
    Envelope envelope_;
    uint64_t seq_;
    mosquitto* mosq_ = nullptr;
    std::unique_ptr<QSocketNotifier> read_;
    std::unique_ptr<QSocketNotifier> write_;
    QTimer timer_;
    bool open_ = false;
    bool up_ = false;
    bool connecting_ = false;
    qint64 retry_at_ = 0;
    Counts counts_;
};

}  // namespace zv::qt
