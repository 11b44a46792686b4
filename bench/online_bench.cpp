// Online play over a real mosquitto on 127.0.0.1: how long a command run on
// one side takes to run on the other (the link, the broker, the reader, the
// fingerprint on both sides), and what it costs to fingerprint the state.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "dump/state_hash.h"
#include "online/mosquitto_broker.h"
#include "platform/quiet_platform.h"
#include "qt/broker_link.h"
#include "session/lockstep.h"

namespace {

// One player's end of an online match: a session, a broker link and a lockstep that sends its
// messages through the link. Members are built in declaration order, so the session exists before
// the lockstep is handed it. The callbacks capture `this`, so a Side has to stay where it was
// built.
struct Side {
    Side(const zv::qt::Invitation& invitation, int team)
        : link(invitation, team), lockstep(session, team, [this](const std::string& m) {
              link.send(QByteArray::fromStdString(m));
          }) {
        // The lockstep starts the session with the seed it settles on; this is how the guest gets
        // its start.
        lockstep.start = [this](uint64_t seed) { session.start(seed); };
        QObject::connect(&link, &zv::qt::BrokerLink::received,
                         [this](const QByteArray& b) { lockstep.receive(b.toStdString()); });
        QObject::connect(&link, &zv::qt::BrokerLink::connected, [this] { lockstep.connected(); });
    }
    zv::QuietPlatform platform;
    zv::Session session{platform};
    zv::qt::BrokerLink link;
    zv::Lockstep lockstep;
};

// Pumps Qt events in 1 ms slices until `done` holds or `limit_ms` has passed. It checks `done`
// once more at the end, so a success on the last slice still counts.
template <class F>
bool spin_until(F&& done, int limit_ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limit_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

void BM_command_reaches_the_other_side(benchmark::State& state) {
    zv::test::MosquittoBroker broker;
    const auto invitation =
        zv::qt::Invitation::create(*zv::qt::BrokerAddress::read(broker.address()));
    Side host(invitation, 1);
    // Only the host picks the seed (9) and starts its own session; the guest is started through
    // its lockstep.
    host.lockstep.set_seed(9);
    host.session.start(9);
    host.link.open();
    Side guest(invitation, 2);
    guest.link.open();
    // Both sides are ready once the guest's lockstep has started and the host's link is up.
    if (!spin_until([&] { return guest.lockstep.started() && host.link.is_up(); })) {
        state.SkipWithError("the two sides did not meet");
        return;
    }
    int64_t t = 0;
    bool left = false;
    for (auto _ : state) {
        // Each command is 50 ms later than the last and hovers at the other of two points, so no
        // two commands in a row are the same.
        t += 50;
        left = !left;
        zv::Command c = zv::Command::hover(left ? 16 : 400, left ? 16 : 500);
        c.time = t;
        // The command has arrived once the guest's history grows past this size.
        const size_t seen = guest.lockstep.history().size();
        QElapsedTimer clock;
        clock.start();
        host.session.submit(c, t);
        if (!spin_until([&] { return guest.lockstep.history().size() > seen; })) {
            state.SkipWithError("a command did not arrive");
            return;
        }
        // Only the time from submit to arrival is reported, which is what `UseManualTime` below
        // expects.
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
    // Bytes sent by both links over the whole run, handshake included, divided by the number of
    // commands.
    state.counters["bytes_per_command"] =
        static_cast<double>(host.link.counts().bytes_sent + guest.link.counts().bytes_sent) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_command_reaches_the_other_side)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The cost of one state hash on a program freshly started with seed 9.
void BM_state_hash(benchmark::State& state) {
    zv::QuietPlatform platform;
    zv::Program program(platform);
    program.start(9);
    for (auto _ : state) benchmark::DoNotOptimize(zv::state_hash(program));
}
BENCHMARK(BM_state_hash)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The links run on Qt's event loop, so the application has to exist before any benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
