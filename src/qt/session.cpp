/*
 * Opens a session's files before the game starts and, once started, hooks recording, the state
 * dump, playback and the computer player into the screens' dispatcher. A single-shot timer is
 * rearmed after each input for the next replayed command or computer step. While either of them is
 * running, the player may only close. Playback wins over the computer whenever it has something
 * due.
 */
#include "qt/session.h"

#include "battle/level_setup.h"
#include "dump/state_dump.h"

namespace zv::qt {

std::variant<std::unique_ptr<Session>, std::string> Session::open(const SessionOptions& options) {
    std::unique_ptr<Session> s(new Session);
    s->options_ = options;
    // A recording that cannot be opened or parsed fails the whole session, and the message names
    // the file.
    if (!options.replay.empty()) {
        std::ifstream in(options.replay);
        if (!in) return "cannot read " + options.replay;
        auto read = read_recording(in);
        if (auto* error = std::get_if<std::string>(&read)) return options.replay + ": " + *error;
        s->recording_ = std::get<Recording>(std::move(read));
    }
    if (!options.record.empty()) {
        s->record_file_.open(options.record);
        if (!s->record_file_) return "cannot write " + options.record;
    }
    // Opening the stream only proves the file can be written, and it also empties the file; the
    // real dump is written when the close command comes.
    if (!options.dump_on_exit.empty() && !std::ofstream(options.dump_on_exit))
        return "cannot write " + options.dump_on_exit;
    return s;
}

Session::~Session() = default;

uint64_t Session::seed(std::optional<uint64_t> asked, Platform& platform) const {
    // A replay reuses the recorded seed, so its commands meet the same battle.
    if (recording_) return recording_->seed;
    return asked ? *asked : seed_from_time_of_day(platform.seconds_since_midnight());
}

void Session::start(Screens& screens, Pump& pump, uint64_t seed) {
    screens_ = &screens;
    pump_ = &pump;
    Dispatcher& dispatcher = screens.dispatcher();
    if (record_file_.is_open())
        recorder_ = std::make_unique<Recorder>(dispatcher, record_file_, seed);
    if (!options_.dump_on_exit.empty())
        dispatcher.before_each([this](const Command& c) {
            // Because this runs before each command, the dump holds the state just before the
            // close is handled.
            if (c.kind != CommandKind::close) return;
            std::ofstream(options_.dump_on_exit)
                << dump_state(screens_->dispatcher().program()).dump() << '\n';
        });
    if (recording_) {
        replay_ = std::make_unique<Replay>(dispatcher, std::move(*recording_));
        // Once the recording has moved into the replay, a later call to seed() no longer sees it
        // and falls back to the seed asked for or the time of day.
        recording_.reset();
        pump.horizon = [this] { return replay_->next_due(); };
    }
    if (options_.computer) {
        computer_ = std::make_unique<computer::Computer>(*options_.computer, options_.level);
        turn_ = std::make_unique<computer::ComputerTurn>(dispatcher, *computer_);
        dispatcher.after_each([this](const Command& c) { after_command(c); });
        // Team 1 plays first: the computer opens the battle when it commands it.
        if (*options_.computer == 1 && !replay_) turn_->begin(dispatcher.now());
    }
    screens.gate().accepts = [this](const Command& c) { return player_may(c); };
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { on_timeout(); });
    pump.after_input = [this] { arm(); };
    arm();
}

bool Session::player_may(const Command& c) const {
    // Close is allowed even during a replay or the computer's turn, so the window can always be
    // shut.
    if (c.kind == CommandKind::close) return true;
    if (replay_ && !replay_->finished(pump_->elapsed())) return false;
    return !(turn_ && turn_->playing());
}

void Session::after_command(const Command& c) {
    // The person has passed the turn: the computer's turn begins.
    if (passes_turn(c) && !turn_->playing() && !(replay_ && replay_->next_due()))
        turn_->begin(c.time);
}

void Session::arm() {
    std::optional<int64_t> due;
    if (replay_) due = replay_->next_due();
    if (!due && turn_ && turn_->playing()) due = turn_->due();
    // Once the program has ended, nothing more is scheduled.
    if (!due || screens_->dispatcher().program().ended()) {
        timer_.stop();
        return;
    }
    // A due time already passed fires at once: with a due time of 1200 and 1500 elapsed, the timer
    // starts at 0 ms.
    timer_.start(static_cast<int>(std::max<int64_t>(0, *due - pump_->elapsed())));
}

void Session::on_timeout() {
    // A message box is open: try again once it has been answered.
    if (screens_->busy()) return;
    screens_->gate().hold([this] {
        const int64_t now = pump_->elapsed();
        // The replay takes precedence while it has a command due; only after that does the
        // computer step.
        if (replay_ && replay_->next_due())
            replay_->run_due(now);
        else if (turn_)
            turn_->step(now);
    });
}

}  // namespace zv::qt
