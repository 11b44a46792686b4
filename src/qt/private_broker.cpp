/*
 * Starts a private MQTT broker for a networked match. It finds the mosquitto program, picks a free
 * TCP port, writes a config file into dir_ and launches the broker with it, then waits until the
 * port accepts connections. The address it hands back pairs this machine's first non-loopback IPv4
 * address with that port. The destructor stops the broker, killing it if it has not ended within
 * two seconds.
 */
#include "qt/private_broker.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace zv::qt {
namespace {

// A TCP port that nothing listens on now, and whether one accepts connections.
int free_port() {
    // Binding to port 0 lets the system pick a port, and getsockname reads which one it chose; 0
    // comes back if either call fails.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    socklen_t size = sizeof a;
    const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0;
    close(fd);
    return ok ? ntohs(a.sin_port) : 0;
}

bool listens(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Connects to the port on the loopback address; success means the broker is listening.
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

}  // namespace

QString network_address() {
    ifaddrs* all = nullptr;
    // Loopback is the answer when the interface list cannot be read or has no other IPv4 address.
    QString found = "127.0.0.1";
    if (getifaddrs(&all) != 0) return found;
    for (const ifaddrs* i = all; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        // Skips every 127.x address and keeps the first other one in the system's interface order.
        if (QString(text).startsWith("127.")) continue;
        found = text;
        break;
    }
    freeifaddrs(all);
    return found;
}

std::optional<BrokerAddress> PrivateBroker::start(QString* why) {
    // The system folders are searched first, then the PATH.
    QString program = QStandardPaths::findExecutable("mosquitto", {"/usr/sbin", "/usr/bin"});
    if (program.isEmpty()) program = QStandardPaths::findExecutable("mosquitto");
    if (program.isEmpty()) {
        *why =
            "mosquitto is not installed (Debian: apt install mosquitto); or name a broker: "
            "--host mqtt://HOST";
        return std::nullopt;
    }
    const int port = free_port();
    QFile config(dir_.filePath("mosquitto.conf"));
    if (port == 0 || !config.open(QIODevice::WriteOnly)) {
        *why = "cannot set up a private broker";
        return std::nullopt;
    }
    // Small messages pass on at once: without set_tcp_nodelay the broker holds
    // each back for the last one's acknowledgement, tens of milliseconds.
    config.write(QString("listener %1\nallow_anonymous true\npersistence false\n"
                         "max_packet_size 70000\nset_tcp_nodelay true\n")
                     .arg(port)
                     .toLatin1());
    config.close();
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(program, {"-c", config.fileName()});
    process_.waitForStarted(3000);
    // Polls every 50 ms, up to 100 times (about 5 seconds), and stops early if the process is no
    // longer running.
    for (int i = 0; i < 100 && process_.state() == QProcess::Running && !listens(port); ++i)
        QThread::msleep(50);
    if (!listens(port)) {
        *why = "the private broker did not start";
        return std::nullopt;
    }
    return BrokerAddress{false, network_address(), port};
}

PrivateBroker::~PrivateBroker() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // Asks the broker to end, then kills it if it has not exited within two seconds.
    if (!process_.waitForFinished(2000)) process_.kill();
}

}  // namespace zv::qt
