/*
 * Checks how broker addresses and invitation codes are read. BrokerAddress::read takes mqtt or
 * mqtts URLs with a host and an optional port, and rejects anything else. Invitation::create draws
 * a fresh 16-byte secret. code() packs broker, match id and secret into one "zv1"-prefixed word,
 * and Invitation::read turns that word back into the same three values.
 */
#include "qt/invitation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace zv::qt {
namespace {

TEST(BrokerAddress, ReadsMqttAndMqttsWithTheirDefaultPorts) {
    const struct {
        const char* text;
        bool tls;
        const char* host;
        int port;
    } cases[] = {
        {"mqtt://127.0.0.1", false, "127.0.0.1", 1883},
        {"mqtt://broker.example.org:2000", false, "broker.example.org", 2000},
        {"mqtts://broker.example.org", true, "broker.example.org", 8883},
        {"mqtts://[::1]:9000", true, "::1", 9000},
    };
    for (const auto& c : cases) {
        const auto a = BrokerAddress::read(c.text);
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->tls, c.tls) << c.text;
        EXPECT_EQ(a->host, c.host) << c.text;
        EXPECT_EQ(a->port, c.port) << c.text;
        // Writing an address out with text() and reading it back must give an equal address.
        EXPECT_EQ(BrokerAddress::read(a->text()), a) << c.text;
    }
    // The rejected forms are: no scheme, another scheme, no host, port 0, a port above 65535, user
    // info, a path and a query.
    for (const char* wrong :
         {"", "127.0.0.1", "http://host", "mqtt://", "mqtt://host:0", "mqtt://host:70000",
          "mqtt://user@host", "mqtt://host/path", "mqtt://host?x=1"})
        EXPECT_FALSE(BrokerAddress::read(wrong)) << wrong;
}

TEST(Invitation, ACodeCarriesBrokerMatchAndSecretAndIsOneUrlSafeWord) {
    const auto broker = BrokerAddress::read("mqtts://play.example.org:8884");
    const Invitation made = Invitation::create(*broker);
    EXPECT_EQ(made.secret.size(), 16);
    EXPECT_NE(made.secret, Invitation::create(*broker).secret);
    const QString code = made.code();
    EXPECT_TRUE(QRegularExpression("^zv1[A-Za-z0-9_-]+$").match(code).hasMatch())
        << code.toStdString();
    EXPECT_LT(code.size(), 80);
    // Spaces and a newline around the code are ignored, as they would be in a pasted code.
    const auto read = Invitation::read("  " + code + "\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->broker, *broker);
    EXPECT_EQ(read->match_id, made.match_id);
    EXPECT_EQ(read->secret, made.secret);
}

TEST(Invitation, AMangledCodeIsNoInvitation) {
    const QString code = Invitation::create(*BrokerAddress::read("mqtt://10.0.0.2")).code();
    // Covers an empty code, the prefix alone, a lost first character, a cut-off code, a trailing
    // '!', a '/' right after the prefix, a different prefix and an overlong body.
    for (const QString& wrong :
         {QString(), QString("zv1"), code.mid(1), code.left(30), code + "!",
          QString(code).replace(3, 1, "/"), "zv2" + code.mid(3), "zv1" + QString(400, 'A')})
        EXPECT_FALSE(Invitation::read(wrong)) << wrong.toStdString();
}

}  // namespace
}  // namespace zv::qt
