// A real mosquitto broker for one test: on 127.0.0.1, on a free port, with a
// configuration file the test writes; stopped when the test ends. Over TLS it
// shows a certificate for 127.0.0.1 from an authority of its own, both made
// with openssl when it starts.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zv::test {

class MosquittoBroker {
  public:
    enum class Transport { plain, tls };

    // On a free port, or on `port`.
    explicit MosquittoBroker(int port = 0, Transport transport = Transport::plain);
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Whether it answers on its port.
    bool running() const { return running_; }
    int port() const { return port_; }
    QString address() const {
        return (tls_ ? "mqtts://127.0.0.1:" : "mqtt://127.0.0.1:") + QString::number(port_);
    }
    // Over TLS: the authority's certificate, in PEM.
    QString authority() const { return dir_.filePath("ca.crt"); }

  private:
    // The authority and the broker's key and certificate; whether openssl made them.
    bool make_certificates();

    QTemporaryDir dir_;
    bool tls_ = false;
    QProcess process_;
    int port_ = 0;
    bool running_ = false;
};

// A port on 127.0.0.1 that nothing listens on now.
int free_port();
// Whether something accepts connections on 127.0.0.1:port.
bool accepts(int port);

}  // namespace zv::test
