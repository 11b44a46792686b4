/*
 * Exercises Envelope, which seals a body with a team and a sequence number under a shared secret
 * and a second identifier, and opens such payloads again with a verdict. A receiver keeps state
 * across open calls: for each team, a sequence number at or below one already opened comes back as
 * replayed. Tests that need a clean history therefore make a fresh receiver. Any change to the
 * body, MAC, sequence text, secret, identifier or team makes open report forged.
 */
#include "qt/envelope.h"

#include <gtest/gtest.h>

namespace zv::qt {
namespace {

const QByteArray kSecret = QByteArray::fromHex("00112233445566778899aabbccddeeff");

TEST(Envelope, ASealedMessageOpensOnceOnItsTeamsTopic) {
    const Envelope sender(kSecret, "0011223344556677");
    Envelope receiver(kSecret, "0011223344556677");
    const QByteArray payload = sender.seal(1, 7, "hello 0");
    const auto opened = receiver.open(1, payload);
    EXPECT_EQ(opened.verdict, Envelope::Verdict::opened);
    EXPECT_EQ(opened.body, "hello 0");
    // After sequence 7 on team 1 has opened, the same payload again counts as a replay, and so
    // does a fresh one sealed with 6; 8 is past the highest and opens.
    EXPECT_EQ(receiver.open(1, payload).verdict, Envelope::Verdict::replayed);
    EXPECT_EQ(receiver.open(1, sender.seal(1, 6, "clock 5")).verdict, Envelope::Verdict::replayed);
    EXPECT_EQ(receiver.open(1, sender.seal(1, 8, "clock 5")).verdict, Envelope::Verdict::opened);
    // Each team's numbers are its own.
    EXPECT_EQ(receiver.open(2, sender.seal(2, 1, "hello 0")).verdict, Envelope::Verdict::opened);
}

TEST(Envelope, WhatTheSecretDidNotSealIsForged) {
    const Envelope sender(kSecret, "0011223344556677");
    const QByteArray good = sender.seal(1, 100, "cmd 1 0 1 0000000000000000 press 1 1");
    QByteArray flipped_body = good;
    flipped_body[flipped_body.size() - 1] = '2';
    QByteArray flipped_mac = good;
    // Switching between 'a' and 'b' changes index 10 whatever character it held.
    flipped_mac[10] = flipped_mac[10] == 'a' ? 'b' : 'a';
    QByteArray other_seq = good;
    // Writes "101" over the leading sequence number 100 and leaves the MAC as it was.
    other_seq.replace(0, 3, "101");
    const QByteArray cases[] = {
        flipped_body,
        flipped_mac,
        other_seq,
        Envelope(QByteArray(16, 'x'), "0011223344556677").seal(1, 100, "hello 0"),
        Envelope(kSecret, "7766554433221100").seal(1, 100, "hello 0"),
        QByteArray("random bytes"),
        QByteArray(),
        "+100 " + good.mid(4),
        "0100 " + good.mid(4),
    };
    for (const QByteArray& payload : cases) {
        // A new receiver for each case, so no case is judged against a sequence number that an
        // earlier case left behind.
        Envelope receiver(kSecret, "0011223344556677");
        EXPECT_EQ(receiver.open(1, payload).verdict, Envelope::Verdict::forged)
            << payload.left(80).toStdString();
    }
    // Sent back on the other team's topic, a message does not pass for the other team's.
    Envelope receiver(kSecret, "0011223344556677");
    EXPECT_EQ(receiver.open(2, good).verdict, Envelope::Verdict::forged);
}

TEST(Envelope, APayloadOverTheLimitIsNotRead) {
    const Envelope sender(kSecret, "0011223344556677");
    Envelope receiver(kSecret, "0011223344556677");
    // A body of exactly kMaxPayload bytes makes the sealed payload longer than the limit once the
    // sequence number and MAC are added.
    const QByteArray big = sender.seal(1, 1, QByteArray(Envelope::kMaxPayload, 'a'));
    EXPECT_EQ(receiver.open(1, big).verdict, Envelope::Verdict::oversized);
    EXPECT_TRUE(same_bytes("abc", "abc"));
    EXPECT_FALSE(same_bytes("abc", "abd"));
    EXPECT_FALSE(same_bytes("abc", "ab"));
}

}  // namespace
}  // namespace zv::qt
