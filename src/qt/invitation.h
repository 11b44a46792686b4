// The invitation code that the host hands to the guest: the broker, the
// match's id and its secret (128 random bits), in one word that a chat or a
// URL carries unchanged: `zv1` then the bytes in URL-safe Base64.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "qt/broker_address.h"

namespace zv::qt {

struct Invitation {
    static constexpr int kMatchIdBytes = 8;
    static constexpr int kSecretBytes = 16;

    BrokerAddress broker;
    QByteArray match_id;
    QByteArray secret;

    // A new match on a broker, with a fresh id and secret from the system's
    // random source.
    static Invitation create(const BrokerAddress& broker);
    static std::optional<Invitation> read(const QString& code);
    QString code() const;
    // The match's id as its topics name it: 16 hexadecimal digits.
    QString match_name() const { return QString::fromLatin1(match_id.toHex()); }
};

}  // namespace zv::qt
