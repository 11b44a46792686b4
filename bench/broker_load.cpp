// How many online matches one MQTT broker carries at once. Each simulated
// match is two clients over libmosquitto, as the two games connect: each
// publishes on its own team's topic, listens on the other's, at QoS 1, every
// message sealed with the match's own secret and opened by the receiver. What
// they send is a real match: two computers play ten turn passes headless
// first, and every message their games sent is played again at the wall time
// it was sent, each simulated match from its own moment in that match.
//
//   zorvalis-broker-load --port P --matches N [--seconds S] [--broker-pid PID]
//
// prints one line: the messages a second through the broker, the time from
// publishing to the opened message at the other client (median, 99th
// percentile, most), the messages lost, and the processor time of the broker
// (from /proc, with --broker-pid) and of this tool, as a share of one core;
// and the broker's processor time a message, from which the matches one core
// carries follow where the machine's other work leaves the broker less.
#include <mosquitto.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "qt/envelope.h"
#include "support/lockstep_match.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Script {
    std::vector<zv::test::LockstepMatch::Sent> messages;
    int64_t length_ms = 0;
};

// Ten turn passes between two computers over a link of 20 ms.
Script real_match() {
    zv::test::LockstepMatch m(20);
    m.play(10);
    m.settle();
    Script s;
    s.messages = m.delivered;
    s.length_ms = m.now;
    return s;
}

struct Client;

struct Totals {
    std::vector<double> latencies_ms;
    bool measuring = false;
    long lost = 0;
    long forged = 0;
};

struct Client {
    // `name`: the match's id, 16 hexadecimal digits.
    Client(const QString& name, int side, const QByteArray& secret, Totals& all)
        : team(side),
          envelope(secret, name),
          own_topic(topic(name, side)),
          peer_topic(topic(name, 3 - side)),
          totals(all) {}

    static std::string topic(const QString& name, int team) {
        return "zorvalis/" + name.toStdString() + "/" + std::to_string(team);
    }

    int team;
    zv::qt::Envelope envelope;
    std::string own_topic;
    std::string peer_topic;
    Totals& totals;
    mosquitto* mosq = nullptr;
    Client* peer = nullptr;
    bool up = false;
    bool writing = false;
    uint64_t seq = 0;
    // What this client published and its peer has not had yet.
    std::deque<std::pair<uint64_t, Clock::time_point>> in_flight;
};

void on_connect(mosquitto* m, void* self, int rc) {
    if (rc == 0) mosquitto_subscribe(m, nullptr, static_cast<Client*>(self)->peer_topic.c_str(), 1);
}

void on_subscribe(mosquitto*, void* self, int, int, const int*) {
    static_cast<Client*>(self)->up = true;
}

void on_message(mosquitto*, void* self, const mosquitto_message* m) {
    auto* c = static_cast<Client*>(self);
    const QByteArray payload(static_cast<const char*>(m->payload), m->payloadlen);
    const auto opened = c->envelope.open(3 - c->team, payload);
    if (opened.verdict != zv::qt::Envelope::Verdict::opened) {
        ++c->totals.forged;
        return;
    }
    const uint64_t seq = payload.left(payload.indexOf(' ')).toULongLong();
    auto& sent = c->peer->in_flight;
    while (!sent.empty() && sent.front().first < seq) {
        sent.pop_front();
        if (c->totals.measuring) ++c->totals.lost;
    }
    if (sent.empty() || sent.front().first != seq) return;
    if (c->totals.measuring) c->totals.latencies_ms.push_back(ms_since(sent.front().second));
    sent.pop_front();
}

double cpu_seconds_of(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    unsigned long utime = 0, stime = 0;
    // Fields 14 and 15, counted after the command's name.
    if (std::sscanf(text.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                    &utime, &stime) != 2)
        return 0;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double own_cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}

class Load {
  public:
    Load(int port, int matches, Totals& totals) : epoll_(epoll_create1(0)) {
        for (int i = 0; i < matches; ++i) {
            QByteArray secret(16, '\0');
            for (auto& b : secret) b = static_cast<char>(std::rand());
            const QString name = QString("%1").arg(i, 16, 16, QChar('0'));
            auto host = std::make_unique<Client>(name, 1, secret, totals);
            auto guest = std::make_unique<Client>(name, 2, secret, totals);
            host->peer = guest.get();
            guest->peer = host.get();
            clients_.push_back(std::move(host));
            clients_.push_back(std::move(guest));
        }
        for (auto& c : clients_) connect(*c, port);
    }
    ~Load() {
        for (auto& c : clients_) mosquitto_destroy(c->mosq);
        close(epoll_);
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    bool all_up(double limit_ms) {
        const auto start = Clock::now();
        while (ms_since(start) < limit_ms) {
            serve(10);
            if (std::all_of(clients_.begin(), clients_.end(), [](auto& c) { return c->up; }))
                return true;
        }
        return false;
    }

    // Plays the script for `seconds`, match i starting i/N of the way through it.
    long play(const Script& script, double seconds, double warm_up, Totals& totals) {
        struct Due {
            double at;
            size_t match;
            bool operator>(const Due& o) const { return at > o.at; }
        };
        const size_t matches = clients_.size() / 2;
        std::vector<size_t> next(matches);
        std::vector<double> base(matches);
        std::priority_queue<Due, std::vector<Due>, std::greater<>> queue;
        const auto length = static_cast<double>(script.length_ms);
        for (size_t i = 0; i < matches; ++i) {
            const double phase = length * static_cast<double>(i) / static_cast<double>(matches);
            while (next[i] < script.messages.size() &&
                   static_cast<double>(script.messages[next[i]].at) < phase)
                ++next[i];
            base[i] = -phase;
            if (next[i] == script.messages.size()) next[i] = 0, base[i] += length;
            queue.push({base[i] + static_cast<double>(script.messages[next[i]].at), i});
        }
        const auto start = Clock::now();
        long published = 0;
        while (ms_since(start) < seconds * 1000) {
            totals.measuring = ms_since(start) > warm_up * 1000;
            const double now = ms_since(start);
            while (!queue.empty() && queue.top().at <= now) {
                const size_t i = queue.top().match;
                queue.pop();
                const auto& m = script.messages[next[i]];
                publish(*clients_[2 * i + static_cast<size_t>(m.team - 1)], m.text);
                if (totals.measuring) ++published;
                if (++next[i] == script.messages.size()) next[i] = 0, base[i] += length;
                queue.push({base[i] + static_cast<double>(script.messages[next[i]].at), i});
            }
            const double wait = queue.empty() ? 5 : std::clamp(queue.top().at - now, 0.0, 5.0);
            serve(static_cast<int>(wait));
            if (ms_since(misc_at_) > 1000) {
                misc_at_ = Clock::now();
                for (auto& c : clients_) mosquitto_loop_misc(c->mosq);
            }
        }
        totals.measuring = false;
        return published;
    }

  private:
    void connect(Client& c, int port) {
        const std::string id = c.own_topic;
        c.mosq = mosquitto_new(id.c_str(), true, &c);
        mosquitto_connect_callback_set(c.mosq, on_connect);
        mosquitto_subscribe_callback_set(c.mosq, on_subscribe);
        mosquitto_message_callback_set(c.mosq, on_message);
        mosquitto_int_option(c.mosq, MOSQ_OPT_TCP_NODELAY, 1);
        if (mosquitto_connect(c.mosq, "127.0.0.1", port, 60) != MOSQ_ERR_SUCCESS)
            throw std::runtime_error("a client could not connect: " + std::string(strerror(errno)));
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.ptr = &c;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, mosquitto_socket(c.mosq), &e);
        flush(c);
    }

    void publish(Client& c, const std::string& body) {
        const QByteArray payload =
            c.envelope.seal(c.team, ++c.seq, QByteArray::fromStdString(body));
        c.in_flight.emplace_back(c.seq, Clock::now());
        mosquitto_publish(c.mosq, nullptr, c.own_topic.c_str(), static_cast<int>(payload.size()),
                          payload.constData(), 1, false);
        flush(c);
    }

    // Writes what the library holds; watches for room in the socket while some is left.
    void flush(Client& c) {
        if (mosquitto_want_write(c.mosq)) mosquitto_loop_write(c.mosq, 1);
        const bool left = mosquitto_want_write(c.mosq);
        if (left == c.writing) return;
        c.writing = left;
        epoll_event e{};
        e.events = EPOLLIN | (left ? EPOLLOUT : 0u);
        e.data.ptr = &c;
        epoll_ctl(epoll_, EPOLL_CTL_MOD, mosquitto_socket(c.mosq), &e);
    }

    void serve(int timeout_ms) {
        epoll_event events[256];
        const int n = epoll_wait(epoll_, events, 256, timeout_ms);
        for (int k = 0; k < n; ++k) {
            auto& c = *static_cast<Client*>(events[k].data.ptr);
            if (events[k].events & EPOLLIN) {
                // Every whole packet waiting, not one a wake-up.
                int waiting = 1;
                for (int i = 0; i < 256 && waiting > 0; ++i) {
                    if (mosquitto_loop_read(c.mosq, 1) != MOSQ_ERR_SUCCESS) break;
                    if (ioctl(mosquitto_socket(c.mosq), FIONREAD, &waiting) != 0) break;
                }
            }
            flush(c);
        }
    }

    int epoll_;
    std::vector<std::unique_ptr<Client>> clients_;
    Clock::time_point misc_at_ = Clock::now();
};

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    int port = 1883, matches = 100, broker_pid = 0;
    double seconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--port")
            port = std::atoi(argv[i + 1]);
        else if (a == "--matches")
            matches = std::atoi(argv[i + 1]);
        else if (a == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (a == "--broker-pid")
            broker_pid = std::atoi(argv[i + 1]);
        else {
            std::cerr << "usage: zorvalis-broker-load --port P --matches N [--seconds S] "
                         "[--broker-pid PID]\n";
            return 2;
        }
    }
    mosquitto_lib_init();
    const Script script = real_match();
    size_t bytes = 0;
    int turns = 0;
    int commands = 0;
    const zv::qt::Envelope sealer(QByteArray(16, 'k'), "0123456789abcdef");
    for (const auto& m : script.messages) {
        bytes += static_cast<size_t>(
            sealer.seal(m.team, 1'700'000'000'000'000, QByteArray::fromStdString(m.text)).size());
        const bool command = m.text.rfind("cmd ", 0) == 0;
        commands += command;
        turns += command && m.text.find("\"Passa turno\"") != std::string::npos;
    }
    std::printf(
        "a match: %zu messages (%d commands), %zu bytes sealed in %.0f s, %d turn passes: "
        "%.0f bytes and %.1f messages a turn pass, %.1f messages a second\n",
        script.messages.size(), commands, bytes, static_cast<double>(script.length_ms) / 1000,
        turns, static_cast<double>(bytes) / turns,
        static_cast<double>(script.messages.size()) / turns,
        static_cast<double>(script.messages.size()) * 1000 / static_cast<double>(script.length_ms));
    std::fflush(stdout);
    Totals totals;
    Load load(port, matches, totals);
    if (!load.all_up(30000)) {
        std::cerr << "zorvalis-broker-load: not every client was connected within 30 s\n";
        return 1;
    }
    // The times are taken after the warm-up; the processor's over the whole play.
    const double warm_up = std::min(5.0, seconds / 4);
    const double broker_before = broker_pid ? cpu_seconds_of(broker_pid) : 0;
    const double own_before = own_cpu_seconds();
    const auto start = Clock::now();
    const long published = load.play(script, seconds, warm_up, totals);
    const double wall = ms_since(start) / 1000 - warm_up;
    const double broker_cpu = broker_pid ? cpu_seconds_of(broker_pid) - broker_before : 0;
    const double own_cpu = own_cpu_seconds() - own_before;
    auto& l = totals.latencies_ms;
    const double rate = static_cast<double>(published) / wall;
    std::printf(
        "matches %d: %.0f messages/s, latency ms p50 %.2f p99 %.2f max %.2f, lost %ld, "
        "forged %ld, broker CPU %.0f%% of a core (%.0f us a message), load tool %.0f%%\n",
        matches, rate, percentile(l, 0.5), percentile(l, 0.99),
        l.empty() ? 0 : *std::max_element(l.begin(), l.end()), totals.lost, totals.forged,
        100 * broker_cpu / (wall + warm_up), 1e6 * broker_cpu / (rate * (wall + warm_up)),
        100 * own_cpu / (wall + warm_up));
    mosquitto_lib_cleanup();
    return 0;
}
