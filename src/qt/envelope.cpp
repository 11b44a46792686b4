/*
 * Seals and opens payloads in the header's format. For each team it keeps the highest sequence
 * number opened so far, so one Envelope must open every message of a match.
 */
#include "qt/envelope.h"

#include <QMessageAuthenticationCode>
#include <utility>

namespace zv::qt {

bool same_bytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // The differences are OR-ed together with no early exit, so the time does not depend on where
    // the first mismatch lies.
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

Envelope::Envelope(QByteArray secret, QString match)
    : secret_(std::move(secret)), match_(std::move(match)) {}

QByteArray Envelope::mac(int team, uint64_t seq, const QByteArray& body) const {
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, secret_);
    code.addData(QStringLiteral("zorvalis 1 %1 %2 %3\n").arg(match_).arg(team).arg(seq).toLatin1());
    code.addData(body);
    return code.result().toHex();
}

QByteArray Envelope::seal(int team, uint64_t seq, const QByteArray& body) const {
    return QByteArray::number(static_cast<qulonglong>(seq)) + ' ' + mac(team, seq, body) + '\n' +
           body;
}

Envelope::Opened Envelope::open(int team, const QByteArray& payload) {
    if (payload.size() > kMaxPayload) return {Verdict::oversized, {}};
    const qsizetype space = payload.indexOf(' ');
    const qsizetype newline = payload.indexOf('\n');
    // SEQ must be 1 to 20 digits, the most a uint64_t needs, followed by exactly 64 MAC
    // characters. For "42 " the space is at 2 and the newline must be at 67.
    if (space <= 0 || space > 20 || newline != space + 65) return {Verdict::forged, {}};
    bool number = false;
    const QByteArray seq_text = payload.left(space);
    const uint64_t seq = seq_text.toULongLong(&number);
    // The number must print back exactly as written, which rejects leading zeros and signs and
    // gives each number one spelling.
    if (!number || seq_text.front() == '+' ||
        QByteArray::number(static_cast<qulonglong>(seq)) != seq_text)
        return {Verdict::forged, {}};
    QByteArray body = payload.mid(newline + 1);
    if (!same_bytes(payload.mid(space + 1, 64), mac(team, seq, body))) return {Verdict::forged, {}};
    uint64_t& last = last_seq_[team == 1 ? 1 : 2];
    // This check runs only after the MAC has passed, so a forged number can never raise `last`.
    if (seq <= last) return {Verdict::replayed, {}};
    last = seq;
    return {Verdict::opened, std::move(body)};
}

}  // namespace zv::qt
