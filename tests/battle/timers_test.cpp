/*
 * Drives the Timers table with advance_to and checks the callbacks it fires. run records each fire
 * with the clock reading and the slot name at the moment of firing. Tests cover the starting
 * interval and enabled state of every timer, and the table order among timers due at the same
 * moment. They also cover when enable starts a new period, handlers that enable or disable timers
 * from inside the callback, and the clock still advancing when no timer is enabled.
 */
#include "battle/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

struct Fired {
    int64_t t;
    std::string name;
    friend bool operator==(const Fired&, const Fired&) = default;
};

// now() read inside the callback gives the time at which that timer fired, not the target time.
std::vector<Fired> run(Timers& timers, int64_t until) {
    std::vector<Fired> out;
    timers.advance_to(until, [&](TimerId id) {
        out.push_back({timers.now(), std::string(timers.slot(id).name)});
    });
    return out;
}

TEST(Timers, StartWithTheirIntervalsAndStates) {
    const Timers t;
    struct Case {
        TimerId id;
        int64_t interval;
        bool enabled;
    };
    for (auto c : {Case{TimerId::Tastiera, 10, true},
                   {TimerId::trappo, 200, true},
                   {TimerId::timer_colpito_trappola, 1000, false},
                   {TimerId::t_magie_ranged, 50, true},
                   {TimerId::timer_colpito_magia_stop, 200, false},
                   {TimerId::Timer1, 50, true},
                   {TimerId::timer_danno, 50, false},
                   {TimerId::timer_danno_stop, 1000, false},
                   {TimerId::timer_mana, 50, false},
                   {TimerId::timer_mana_stop, 1000, false},
                   {TimerId::tk, 200, true},
                   {TimerId::tk2, 200, false}}) {
        EXPECT_EQ(t.slot(c.id).interval, c.interval) << t.slot(c.id).name;
        EXPECT_EQ(t.enabled(c.id), c.enabled) << t.slot(c.id).name;
    }
}

TEST(Timers, SimultaneousTimersFireInTableOrder) {
    Timers t;
    const auto fired = run(t, 200);
    // At 200 ms: Tastiera, trappo, t_magie_ranged, Timer1, tk in that order.
    std::vector<std::string> at200;
    for (const auto& f : fired)
        if (f.t == 200) at200.push_back(f.name);
    EXPECT_EQ(at200,
              (std::vector<std::string>{"Tastiera", "trappo", "t_magie_ranged", "Timer1", "tk"}));
    EXPECT_EQ(fired.front(), (Fired{10, "Tastiera"}));
    // Tastiera's 10 ms interval gives fires at 10, 20, …, 200, which is 20 ticks, the first at 10.
    int ticks = 0;
    for (const auto& f : fired) ticks += f.name == "Tastiera";
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(t.now(), 200);
}

TEST(Timers, EnablingRestartsThePeriodButEnablingARunningTimerDoesNot) {
    Timers t;
    run(t, 120);
    // Enabling a stopped timer starts a full period from now: 120 + 1000 = 1120.
    t.enable(TimerId::timer_danno_stop, true);  // due at 1120
    run(t, 620);
    t.enable(TimerId::timer_danno_stop, true);  // already running: still 1120
    std::vector<Fired> stops;
    t.advance_to(2000, [&](TimerId id) {
        if (id == TimerId::timer_danno_stop) {
            stops.push_back({t.now(), "stop"});
            t.enable(id, false);
        }
    });
    EXPECT_EQ(stops, (std::vector<Fired>{{1120, "stop"}}));
    t.enable(TimerId::timer_danno_stop, true);
    // At 2000 the stop timer is re-enabled, so it falls due at 3000. Tastiera fired at 2000 and is
    // due next at 2010, which is earlier.
    EXPECT_EQ(t.next_due(), 2010);  // Tastiera comes first
    EXPECT_EQ(t.slot(TimerId::timer_danno_stop).next_due, 3000);
}

TEST(Timers, HandlersHandOverToEachOther) {
    // The blink pair: each tick starts the other and stops itself.
    Timers t;
    std::vector<Fired> blink;
    t.advance_to(1000, [&](TimerId id) {
        if (id != TimerId::tk && id != TimerId::tk2) return;
        blink.push_back({t.now(), std::string(t.slot(id).name)});
        const TimerId other = id == TimerId::tk ? TimerId::tk2 : TimerId::tk;
        // The partner is enabled at the current time, so it falls due one 200 ms interval later.
        // The result alternates tk and tk2 every 200 ms.
        t.enable(other, true);
        t.enable(id, false);
    });
    EXPECT_EQ(blink, (std::vector<Fired>{
                         {200, "tk"}, {400, "tk2"}, {600, "tk"}, {800, "tk2"}, {1000, "tk"}}));
}

TEST(Timers, NothingFiresWhenAllAreStopped) {
    Timers t;
    for (int i = 0; i < kTimerCount; ++i) t.enable(static_cast<TimerId>(i), false);
    // With every timer off there is nothing due, yet advance_to still moves the clock to the
    // target.
    EXPECT_FALSE(t.next_due().has_value());
    EXPECT_TRUE(run(t, 5000).empty());
    EXPECT_EQ(t.now(), 5000);
}

}  // namespace
}  // namespace zv
