/*
 * Runs BrokerLink against a local broker started by the test helper. Two links built from one
 * invitation, host as team 1 and guest as team 2, must connect and pass messages in order. They
 * must drop and count messages they cannot accept, and reconnect after the broker restarts on the
 * same port. Over TLS they connect only when ZORVALIS_BROKER_CA names the test's authority.
 * Stranger is a separate client outside the pair, and every wait spins the Qt event loop through
 * QTest::qWaitFor so the links' signals are delivered.
 */
#include "qt/broker_link.h"

#include <gtest/gtest.h>
#include <mosquitto.h>

#include <QSignalSpy>
#include <QTest>
#include <mutex>

#include "online/mosquitto_broker.h"

namespace zv::qt {
namespace {

using test::MosquittoBroker;

// Someone else on the broker who knows the match's topics but not its secret:
// it listens to team 1's topic and publishes whatever it likes, through the
// library's own thread.
class Stranger {
  public:
    explicit Stranger(int port) {
        // Clean session, with this as the user pointer, which the message callback gets back as
        // self.
        mosq_ = mosquitto_new(nullptr, true, this);
        mosquitto_message_callback_set(
            mosq_, [](mosquitto*, void* self, const mosquitto_message* m) {
                auto* s = static_cast<Stranger*>(self);
                // The callback runs on the library's thread while heard() reads on the test's
                // thread, so both take the mutex.
                const std::lock_guard lock(s->mutex_);
                s->heard_.append(QByteArray(static_cast<const char*>(m->payload), m->payloadlen));
            });
        // Keepalive is 10 seconds; loop_start runs the network loop on its own thread, which the
        // callback depends on.
        connected_ = mosquitto_connect(mosq_, "127.0.0.1", port, 10) == MOSQ_ERR_SUCCESS &&
                     mosquitto_loop_start(mosq_) == MOSQ_ERR_SUCCESS;
    }
    ~Stranger() {
        mosquitto_disconnect(mosq_);
        // Not forced: after the disconnect the loop thread ends on its own and is joined.
        mosquitto_loop_stop(mosq_, false);
        mosquitto_destroy(mosq_);
    }
    bool connected() const { return connected_; }
    void listen(const QString& topic) {
        mosquitto_subscribe(mosq_, nullptr, topic.toUtf8().constData(), 1);
    }
    void publish(const QString& topic, const QByteArray& payload) {
        mosquitto_publish(mosq_, nullptr, topic.toUtf8().constData(),
                          static_cast<int>(payload.size()), payload.constData(), 1, false);
    }
    QList<QByteArray> heard() {
        const std::lock_guard lock(mutex_);
        // Returns a copy, so the caller holds no reference into the shared list.
        return heard_;
    }

  private:
    mosquitto* mosq_ = nullptr;
    bool connected_ = false;
    std::mutex mutex_;
    QList<QByteArray> heard_;
};

struct Pair {
    // The guest reads the host's invitation back from its code, so both sides build from the same
    // invitation.
    explicit Pair(const MosquittoBroker& broker)
        : invitation(Invitation::create(*BrokerAddress::read(broker.address()))),
          host(invitation, 1),
          guest(*Invitation::read(invitation.code()), 2) {}
    bool open(int limit_ms = 10000) {
        host.open();
        guest.open();
        return QTest::qWaitFor([this] { return host.is_up() && guest.is_up(); }, limit_ms);
    }
    Invitation invitation;
    BrokerLink host;
    BrokerLink guest;
};

TEST(BrokerLink, TwoSidesConnectAndHearEachOtherInOrder) {
    MosquittoBroker broker;
    ASSERT_TRUE(broker.running());
    Pair p(broker);
    QSignalSpy to_guest(&p.guest, &BrokerLink::received);
    QSignalSpy to_host(&p.host, &BrokerLink::received);
    ASSERT_TRUE(p.open());
    p.guest.send("hello 0");
    // The burst starts only once one message has made the trip from guest to host.
    ASSERT_TRUE(QTest::qWaitFor([&] { return to_host.count() == 1; }, 5000));
    for (int i = 1; i <= 50; ++i) p.host.send("clock " + QByteArray::number(i));
    p.guest.send("hello 1");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return to_guest.count() == 50 && to_host.count() == 2; }, 5000));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(to_guest[i][0].toByteArray(), "clock " + QByteArray::number(i + 1));
    EXPECT_EQ(to_host[0][0].toByteArray(), "hello 0");
    // The host's count covers just the 50 clocks, since the guest's hellos go the other way.
    EXPECT_EQ(p.host.counts().sent, 50);
    EXPECT_EQ(p.guest.counts().received, 50);
    EXPECT_EQ(p.guest.counts().forged + p.guest.counts().replayed, 0);
}

TEST(BrokerLink, ForgedReplayedAndOversizedMessagesAreCountedAndDropped) {
    MosquittoBroker broker;
    ASSERT_TRUE(broker.running());
    Pair p(broker);
    Stranger stranger(broker.port());
    ASSERT_TRUE(stranger.connected());
    const QString topic = p.host.topic(1);
    stranger.listen(topic);
    QSignalSpy to_guest(&p.guest, &BrokerLink::received);
    ASSERT_TRUE(p.open());
    // Resends until the guest gets one, each try waiting 300 ms; several copies may arrive, so
    // genuine is read only afterwards.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            p.host.send("seed 5");
            return QTest::qWaitFor([&] { return !to_guest.isEmpty(); }, 300);
        },
        5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stranger.heard().isEmpty(); }, 5000));
    const int genuine = static_cast<int>(to_guest.count());
    const QByteArray heard = stranger.heard().back();
    // A copy of a genuine message as it went over the wire, with its last byte changed.
    QByteArray altered = heard;
    altered[altered.size() - 1] = '6';
    stranger.publish(topic, heard);                                    // replayed
    stranger.publish(topic, altered);                                  // forged
    // Made up by the stranger, which knows the topic but not the secret.
    stranger.publish(topic, "1 " + QByteArray(64, '0') + "\nseed 7");  // forged
    stranger.publish(topic, QByteArray(70 * 1024, 'x'));               // oversized
    stranger.publish(p.host.topic(2), heard);  // on the other topic: not listened to
    p.host.send("hello 3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return to_guest.count() == genuine + 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& c = p.guest.counts();
            return c.replayed == 1 && c.forged == 2 && c.oversized == 1;
        },
        5000));
    EXPECT_EQ(to_guest.back()[0].toByteArray(), "hello 3");
    // A short pause, so any late arrival of the dropped messages would show in the count.
    QTest::qWait(200);
    EXPECT_EQ(to_guest.count(), genuine + 1);
}

TEST(BrokerLink, ALinkComesBackAfterTheBrokerRestartsOnItsPort) {
    auto broker = std::make_unique<MosquittoBroker>();
    ASSERT_TRUE(broker->running());
    const int port = broker->port();
    Pair p(*broker);
    QSignalSpy dropped(&p.guest, &BrokerLink::dropped);
    QSignalSpy connected(&p.guest, &BrokerLink::connected);
    ASSERT_TRUE(p.open());
    // Destroying the broker takes both links down, and the guest must report dropped.
    broker.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dropped.isEmpty(); }, 15000));
    EXPECT_FALSE(p.guest.is_up());
    broker = std::make_unique<MosquittoBroker>(port);
    ASSERT_TRUE(broker->running());
    // Two connected signals: one for the first open and one for the reconnect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 2 && p.host.is_up(); }, 15000));
    QSignalSpy to_guest(&p.guest, &BrokerLink::received);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            p.host.send("hello 9");
            return QTest::qWaitFor([&] { return !to_guest.isEmpty(); }, 300);
        },
        5000));
}

// Over mqtts:// the link takes the broker's certificate only from an
// authority it trusts: the system's do not know the test's own, so the link
// stays down until ZORVALIS_BROKER_CA names it.
TEST(BrokerLink, OverTlsTheBrokerIsTrustedOnlyThroughTheAuthorityNamed) {
    MosquittoBroker broker(0, MosquittoBroker::Transport::tls);
    ASSERT_TRUE(broker.running());
    qunsetenv("ZORVALIS_BROKER_CA");
    {
        Pair stranger_ca(broker);
        EXPECT_FALSE(stranger_ca.open(3000));
    }
    qputenv("ZORVALIS_BROKER_CA", broker.authority().toLocal8Bit());
    Pair p(broker);
    // The variable is unset before open and the pair still connects, so the authority is taken
    // when the links are built.
    qunsetenv("ZORVALIS_BROKER_CA");
    QSignalSpy to_host(&p.host, &BrokerLink::received);
    ASSERT_TRUE(p.open());
    p.guest.send("hello 0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return to_host.count() == 1; }, 5000));
    EXPECT_EQ(to_host[0][0].toByteArray(), "hello 0");
}

}  // namespace
}  // namespace zv::qt
