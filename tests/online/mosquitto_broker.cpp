#include "online/mosquitto_broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QThread>

namespace zv::test {
namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

}  // namespace

int free_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t size = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    close(fd);
    return ntohs(a.sin_port);
}

bool accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = loopback(port);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

MosquittoBroker::MosquittoBroker(int port) : port_(port ? port : free_port()) {
    const QString config = dir_.filePath("mosquitto.conf");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QString("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n")
                .arg(port_)
                .toLatin1());
    f.close();
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start("/usr/sbin/mosquitto", {"-c", config});
    if (!process_.waitForStarted(5000)) return;
    for (int i = 0; i < 100 && !running_; ++i) {
        running_ = accepts(port_);
        if (!running_) QThread::msleep(50);
    }
}

MosquittoBroker::~MosquittoBroker() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
}

}  // namespace zv::test
