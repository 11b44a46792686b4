// A broker of the host's own for a match on one network: Debian's mosquitto,
// started on a free port with a configuration the game writes, and stopped
// with the game.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "qt/broker_address.h"

namespace zv::qt {

class PrivateBroker {
  public:
    // Starts it and waits until it listens: the address under which the other
    // machines of the network reach it, or nothing.
    std::optional<BrokerAddress> start(QString* why);
    ~PrivateBroker();

  private:
    QTemporaryDir dir_;
    QProcess process_;
};

// This machine's first address on a network other than its own loopback
// (127.0.0.1 when it has none).
QString network_address();

}  // namespace zv::qt
