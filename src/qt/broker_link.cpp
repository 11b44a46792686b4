/*
 * Runs one libmosquitto client inside Qt's event loop instead of the library's own thread. Socket
 * notifiers call its read and write steps, and a 100 ms timer calls its misc step and reconnects.
 * The static callbacks, given this object as user pointer, move the link between connecting, up
 * and lost. `send` publishes only while up, so anything sent before `open` or during a drop is
 * lost, not queued.
 */
#include "qt/broker_link.h"

#include <mosquitto.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <QSocketNotifier>

namespace zv::qt {
namespace {

// The broker's keep-alive deadline; the pings that meet it go out from mosquitto_loop_misc in
// housekeeping, so the timer must run while the link is open.
constexpr int kKeepAliveSeconds = 10;
constexpr int kHousekeepingMs = 100;
constexpr qint64 kRetryMs = 1000;

// Any number of links share one library setup; a function-local static's initialiser runs once per
// process, even under threads.
void init_library() {
    static const bool done = [] {
        mosquitto_lib_init();
        return true;
    }();
    (void)done;
}

}  // namespace

BrokerLink::BrokerLink(const Invitation& invitation, int team, QObject* parent)
    : QObject(parent),
      invitation_(invitation),
      team_(team),
      envelope_(invitation.secret, invitation.match_name()),
      // Above every number an earlier run of this game could have used.
      seq_(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()) * 1024) {
    init_library();
    // The random part keeps two runs for the same match and team from sharing a client id, which
    // in MQTT makes the broker drop the older connection.
    const QByteArray id = "zv-" + invitation.match_name().toLatin1() + "-" +
                          QByteArray::number(team) + "-" +
                          QByteArray::number(QRandomGenerator::system()->generate(), 16);
    mosq_ = mosquitto_new(id.constData(), true, this);
    mosquitto_connect_callback_set(mosq_, &BrokerLink::on_connect);
    mosquitto_disconnect_callback_set(mosq_, &BrokerLink::on_disconnect);
    mosquitto_message_callback_set(mosq_, &BrokerLink::on_message);
    mosquitto_subscribe_callback_set(mosq_, &BrokerLink::on_subscribe);
    // A command goes out at once, not held back to gather more into one packet.
    mosquitto_int_option(mosq_, MOSQ_OPT_TCP_NODELAY, 1);
    if (invitation.broker.tls) {
        mosquitto_int_option(mosq_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        const QByteArray ca = qgetenv("ZORVALIS_BROKER_CA");
        if (!ca.isEmpty())
            mosquitto_tls_set(mosq_, ca.constData(), nullptr, nullptr, nullptr, nullptr);
    }
    timer_.setInterval(kHousekeepingMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { housekeeping(); });
}

BrokerLink::~BrokerLink() {
    close();
    mosquitto_destroy(mosq_);
}

QString BrokerLink::topic(int team) const {
    return "zorvalis/" + invitation_.match_name() + "/" + QString::number(team);
}

// A failed first connect is not fatal: housekeeping tries again after kRetryMs with
// mosquitto_reconnect_async, which reuses the host and port given here.
void BrokerLink::open() {
    open_ = true;
    timer_.start();
    const QByteArray host = invitation_.broker.host.toUtf8();
    connecting_ = mosquitto_connect_async(mosq_, host.constData(), invitation_.broker.port,
                                          kKeepAliveSeconds) == MOSQ_ERR_SUCCESS;
    if (connecting_)
        watch_socket();
    else
        retry_at_ = QDateTime::currentMSecsSinceEpoch() + kRetryMs;
}

void BrokerLink::close() {
    if (!open_) return;
    open_ = false;
    timer_.stop();
    // Down before the library reports the disconnection it is asked for: a
    // closed link signals nothing.
    const bool was_up = up_;
    up_ = connecting_ = false;
    // Only a session that was up gets a DISCONNECT, pushed out by one write step here because the
    // notifiers that would otherwise send it are about to go.
    if (was_up) {
        mosquitto_disconnect(mosq_);
        mosquitto_loop_write(mosq_, 1);
    }
    read_.reset();
    write_.reset();
}

void BrokerLink::send(const QByteArray& body) {
    // The number grows even when nothing is published, so the peer only ever sees rising numbers
    // and its replay check never trips on a skipped one.
    const QByteArray payload = envelope_.seal(team_, ++seq_, body);
    const QByteArray topic_name = topic(team_).toUtf8();
    if (!up_ ||
        mosquitto_publish(mosq_, nullptr, topic_name.constData(), static_cast<int>(payload.size()),
                          payload.constData(), 1, false) != MOSQ_ERR_SUCCESS)
        return;
    ++counts_.sent;
    counts_.bytes_sent += payload.size();
    if (write_) write_->setEnabled(true);
}

void BrokerLink::watch_socket() {
    const int fd = mosquitto_socket(mosq_);
    read_.reset();
    write_.reset();
    if (fd < 0) return;
    read_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    write_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    QObject::connect(read_.get(), &QSocketNotifier::activated, this, [this] {
        if (mosquitto_loop_read(mosq_, 1) != MOSQ_ERR_SUCCESS) lost();
    });
    QObject::connect(write_.get(), &QSocketNotifier::activated, this, [this] {
        if (mosquitto_loop_write(mosq_, 1) != MOSQ_ERR_SUCCESS) lost();
        if (write_) write_->setEnabled(mosquitto_want_write(mosq_));
    });
    // Writing is watched only while the library has output queued; otherwise an always-writable
    // socket would wake the loop without end.
    write_->setEnabled(mosquitto_want_write(mosq_));
}

// `dropped` is emitted only when a session that was up is lost; a failed attempt while connecting
// stays silent and just sets the next retry a second ahead.
void BrokerLink::lost() {
    if (!open_) return;
    read_.reset();
    write_.reset();
    const bool was_up = up_;
    up_ = connecting_ = false;
    retry_at_ = QDateTime::currentMSecsSinceEpoch() + kRetryMs;
    if (was_up) Q_EMIT dropped();
}

void BrokerLink::housekeeping() {
    if (!open_) return;
    if (!up_ && !connecting_) {
        if (QDateTime::currentMSecsSinceEpoch() < retry_at_) return;
        connecting_ = mosquitto_reconnect_async(mosq_) == MOSQ_ERR_SUCCESS;
        if (!connecting_) {
            retry_at_ = QDateTime::currentMSecsSinceEpoch() + kRetryMs;
            return;
        }
        watch_socket();
    }
    if (mosquitto_loop_misc(mosq_) != MOSQ_ERR_SUCCESS) return lost();
    if (write_) write_->setEnabled(mosquitto_want_write(mosq_));
}

// A non-zero rc is a refused connection. The peer is team 3 - team_, so team 1 subscribes to topic
// 2 and team 2 to topic 1.
void BrokerLink::on_connect(mosquitto* m, void* self, int rc) {
    auto* link = static_cast<BrokerLink*>(self);
    if (rc != 0) return link->lost();
    const QByteArray peer = link->topic(3 - link->team_).toUtf8();
    mosquitto_subscribe(m, nullptr, peer.constData(), 1);
}

// Up once the broker has taken the subscription: from then on nothing the
// peer sends is missed.
void BrokerLink::on_subscribe(mosquitto*, void* self, int, int, const int*) {
    auto* link = static_cast<BrokerLink*>(self);
    link->up_ = true;
    link->connecting_ = false;
    Q_EMIT link->connected();
}

void BrokerLink::on_disconnect(mosquitto*, void* self, int) {
    static_cast<BrokerLink*>(self)->lost();
}

void BrokerLink::on_message(mosquitto*, void* self, const mosquitto_message* m) {
    auto* link = static_cast<BrokerLink*>(self);
    if (m->topic != link->topic(3 - link->team_)) return;
    const QByteArray payload(static_cast<const char*>(m->payload), m->payloadlen);
    // The envelope keeps the last number it took from each team, so a duplicate QoS 1 delivery is
    // counted as replayed and never emitted twice.
    const auto opened = link->envelope_.open(3 - link->team_, payload);
    Counts& c = link->counts_;
    switch (opened.verdict) {
        case Envelope::Verdict::forged:
            ++c.forged;
            return;
        case Envelope::Verdict::replayed:
            ++c.replayed;
            return;
        case Envelope::Verdict::oversized:
            ++c.oversized;
            return;
        case Envelope::Verdict::opened:
            ++c.received;
            c.bytes_received += payload.size();
            Q_EMIT link->received(opened.body);
    }
}

}  // namespace zv::qt
