// Where the match's broker is: `mqtt://HOST[:PORT]`, or `mqtts://HOST[:PORT]`
// for a broker reached over TLS. The ports default to MQTT's own, 1883 and 8883.
#pragma once

#include <QString>
#include <optional>

namespace zv::qt {

struct BrokerAddress {
    bool tls = false;
    QString host;
    int port = 1883;

    static std::optional<BrokerAddress> read(const QString& text);
    QString text() const;
    friend bool operator==(const BrokerAddress&, const BrokerAddress&) = default;
};

}  // namespace zv::qt
