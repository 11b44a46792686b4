/*
 * Parses and prints broker addresses: `read` accepts only a bare mqtt or mqtts URL with a host and
 * no user, path, query or fragment, and `text` writes one back in a form `read` accepts again.
 */
#include "qt/broker_address.h"

#include <QUrl>

namespace zv::qt {

std::optional<BrokerAddress> BrokerAddress::read(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        !(url.path().isEmpty() || url.path() == "/") || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    BrokerAddress a;
    if (url.scheme() == "mqtts")
        a.tls = true;
    else if (url.scheme() != "mqtt")
        return std::nullopt;
    a.host = url.host();
    a.port = url.port(a.tls ? 8883 : 1883);
    if (a.port <= 0) return std::nullopt;
    return a;
}

QString BrokerAddress::text() const {
    // QUrl hands an IPv6 host back without brackets, and the brackets must return so that the
    // colon before the port is not read as part of the host.
    const QString host_text = host.contains(':') ? "[" + host + "]" : host;
    return QString(tls ? "mqtts://" : "mqtt://") + host_text + ":" + QString::number(port);
}

}  // namespace zv::qt
