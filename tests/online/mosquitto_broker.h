// A real mosquitto broker for one test: on 127.0.0.1, on a free port, with a
// configuration file the test writes; stopped when the test ends.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zv::test {

class MosquittoBroker {
  public:
    // On a free port, or on `port`.
    explicit MosquittoBroker(int port = 0);
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Whether it answers on its port.
    bool running() const { return running_; }
    int port() const { return port_; }
    QString address() const { return "mqtt://127.0.0.1:" + QString::number(port_); }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    bool running_ = false;
};

// A port on 127.0.0.1 that nothing listens on now.
int free_port();
// Whether something accepts connections on 127.0.0.1:port.
bool accepts(int port);

}  // namespace zv::test
