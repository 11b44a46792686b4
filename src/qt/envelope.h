// Every message of an online match travels sealed: a sequence number and an
// HMAC-SHA-256, with the match's secret, over the match, the sender's team, the
// number and the message. The receiver opens it only when the code is right
// and the number is above the last it took from that team, so that a message
// from someone without the secret, or one sent again, is never taken.
//
//   payload = SEQ " " MAC "\n" BODY     (SEQ decimal, MAC 64 hexadecimal digits)
//   MAC     = HMAC-SHA-256(secret, "zorvalis 1 " MATCH " " TEAM " " SEQ "\n" BODY)
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zv::qt {

class Envelope {
  public:
    // The largest payload either side takes, in bytes.
    static constexpr qsizetype kMaxPayload = qsizetype{64} * 1024;

    enum class Verdict { opened, forged, replayed, oversized };
    struct Opened {
        Verdict verdict = Verdict::forged;
        QByteArray body;
    };

    Envelope(QByteArray secret, QString match);

    QByteArray seal(int team, uint64_t seq, const QByteArray& body) const;
    // Opens a payload that came on `team`'s topic.
    Opened open(int team, const QByteArray& payload);

  private:
    QByteArray mac(int team, uint64_t seq, const QByteArray& body) const;

    QByteArray secret_;
    QString match_;
    uint64_t last_seq_[3] = {0, 0, 0};
};

// Whether two byte strings are equal, in a time that depends on their length only.
bool same_bytes(const QByteArray& a, const QByteArray& b);

}  // namespace zv::qt
