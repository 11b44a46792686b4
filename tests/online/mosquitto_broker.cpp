/*
 * Runs a real mosquitto broker on loopback for a test and stops it afterwards. The constructor
 * picks a port and makes TLS certificates with openssl when asked. It then writes a configuration
 * file into the object's temporary folder, launches the broker and polls the port until it accepts
 * a connection. Any failure along the way returns early with running() false. The destructor
 * terminates the process and kills it if it lingers.
 */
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

// Binding to port 0 lets the kernel choose a free port, which getsockname then reports. The socket
// is closed before returning so that the broker can bind the port.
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
    // Success of a plain TCP connect is the whole check; nothing is sent.
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

MosquittoBroker::MosquittoBroker(int port, Transport transport)
    : tls_(transport == Transport::tls), port_(port ? port : free_port()) {
    if (tls_ && !make_certificates()) return;
    const QString config = dir_.filePath("mosquitto.conf");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return;
    // Started by root, mosquitto would read the certificates, in a folder
    // only its owner reads, as another user: it keeps the test's user.
    f.write(QString("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n"
                    "set_tcp_nodelay true\nuser root\n")
                .arg(port_)
                .toLatin1());
    if (tls_)
        f.write(QString("cafile %1\ncertfile %2\nkeyfile %3\n")
                    .arg(authority(), dir_.filePath("server.crt"), dir_.filePath("server.key"))
                    .toLatin1());
    f.close();
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start("/usr/sbin/mosquitto", {"-c", config});
    if (!process_.waitForStarted(5000)) return;
    // Up to 100 attempts 50 ms apart, about five seconds in all, because a started process is not
    // yet listening.
    for (int i = 0; i < 100 && !running_; ++i) {
        running_ = accepts(port_);
        if (!running_) QThread::msleep(50);
    }
}

bool MosquittoBroker::make_certificates() {
    const QString ext = dir_.filePath("server.ext");
    QFile f(ext);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("subjectAltName = IP:127.0.0.1\n");
    f.close();
    // P-256 elliptic-curve keys, written without a passphrase (-nodes) so that none is needed to
    // read them.
    const QStringList key = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    const QList<QStringList> steps = {
        QStringList{"req", "-x509"} + key +
            QStringList{"-keyout", dir_.filePath("ca.key"), "-out", authority(), "-days", "2",
                        "-subj", "/CN=Zorvalis test authority"},
        QStringList{"req"} + key +
            QStringList{"-keyout", dir_.filePath("server.key"), "-out", dir_.filePath("server.csr"),
                        "-subj", "/CN=127.0.0.1"},
        {"x509", "-req", "-in", dir_.filePath("server.csr"), "-CA", authority(), "-CAkey",
         dir_.filePath("ca.key"), "-CAcreateserial", "-days", "2", "-extfile", ext, "-out",
         dir_.filePath("server.crt")},
    };
    for (const QStringList& args : steps) {
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start("openssl", args);
        // A step that times out after 30 s, crashes or exits non-zero stops the remaining steps.
        if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0)
            return false;
    }
    return true;
}

MosquittoBroker::~MosquittoBroker() {
    process_.terminate();
    // terminate asks the broker to stop; if it has not exited after 3 s, it is killed.
    if (!process_.waitForFinished(3000)) process_.kill();
}

}  // namespace zv::test
