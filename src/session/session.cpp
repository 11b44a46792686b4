/*
 * Drives one battle: every command, whether from the player, a replay, the computer, the session
 * or an online peer, goes through `run`, which hands it to the dispatcher, watchers and recorder
 * in a fixed order. A front end asks `next_due` or `next_change` for when to wake and calls
 * `run_until`, which picks replayed and computer commands in time order and moves the clock.
 * `start` must come first: `next_due`, `next_change` and `submit` answer nothing or refuse before
 * it and once the program has ended.
 */
#include "session/session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "battle/level_setup.h"
#include "commands/script_reader.h"
#include "dump/state_dump.h"
#include "session/whole_file.h"

namespace zv {

// program_ is declared before dispatcher_, so the dispatcher is built on the program already made.
Session::Session(Platform& platform, SessionSetup setup)
    : program_(std::make_unique<Program>(platform)),
      dispatcher_(*program_),
      setup_(std::move(setup)) {
    // The replay is moved out of the setup; setup_.replay is not read again.
    if (setup_.replay) replay_.emplace(std::move(*setup_.replay));
}

Session::~Session() = default;

void Session::start(std::optional<uint64_t> seed) {
    // A replay's seed wins over the one given, so the battle starts as the recorded one did.
    if (replay_) seed = replay_->seed();
    if (!seed) seed = seed_from_time_of_day(program_->battle.platform.seconds_since_midnight());
    // Set before the program starts: from here started() is true.
    seed_ = seed;
    program_->start(*seed);
    if (setup_.record) {
        // Made after the program has started, so `seed N` is the recording's first line; checked
        // at once in case that first write already failed.
        recorder_ = std::make_unique<Recorder>(*program_, *setup_.record, *seed);
        check_recording();
    }
    // The match rules from the start (always against the computer); a replay
    // holds its own `match`.
    if ((setup_.match || setup_.opponent) && !replay_) run(Command::match(), Source::session);
    // Team 1 plays first: the computer opens the battle when it commands it.
    if (setup_.opponent && setup_.opponent->team() == 1 && !replay_) begin_turn(*setup_.opponent);
}

std::optional<int64_t> Session::next_command_due() const {
    std::optional<int64_t> due;
    if (replay_) due = replay_->next_due();
    // On a tie the replay keeps the slot, as in run_next_command, where the computer goes first
    // only when strictly earlier.
    if (computer_may_play() && (!due || turn_->due() < *due)) due = turn_->due();
    return due;
}

std::optional<int64_t> Session::next_due() const {
    if (!started() || ended()) return std::nullopt;
    auto due = program_->battle.timers.next_due();
    if (const auto command = next_command_due(); command && (!due || *command < *due))
        due = command;
    // Beyond the held clock nothing is due: with the limit at 800, a timer at 900 gives nothing.
    if (due && clock_limit_ && *due > *clock_limit_) return std::nullopt;
    return due;
}

std::optional<int64_t> Session::next_change(int64_t horizon) {
    if (!started() || ended()) return std::nullopt;
    const auto command = next_command_due();
    // Never looks past the next command: now 1000, horizon 500 and a command at 1200 look up to
    // 1200.
    const int64_t limit = command ? std::min(*command, now() + horizon) : now() + horizon;
    return program_->next_change(limit);
}

bool Session::run_until(int64_t t) {
    // Capped at the held clock but never below now: a limit of 800 at now 1000 caps t at 1000, so
    // the clock does not run back.
    if (clock_limit_) t = std::min(t, std::max(*clock_limit_, now()));
    for (int ran = 0; !ended(); ++ran) {
        const auto due = next_command_due();
        if (!due || *due > t) break;
        // After kSlice commands the clock stops at the next command's time, not at t, so the call
        // that resumes runs that command first.
        if (ran == kSlice) {
            program_->advance_to(*due);
            return false;
        }
        run_next_command();
    }
    program_->advance_to(t);
    return true;
}

void Session::run_next_command() {
    const auto replayed = replay_ ? replay_->next_due() : std::nullopt;
    if (replayed && !(computer_may_play() && turn_->due() < *replayed)) {
        run(replay_->take(), Source::replay);
        return;
    }
    // Reached only when the due command is the computer's, so turn_ is set; the clock moves to the
    // turn's due time before it picks a command.
    program_->advance_to(turn_->due());
    // The turn may give no command at its due time; ran is told either way.
    if (auto c = turn_->next(*program_)) run(std::move(*c), Source::computer);
    turn_->ran(*program_);
    if (!turn_->playing()) turn_.reset();
}

bool Session::submit(Command c, int64_t t) {
    if (!started() || ended()) return false;
    // A close passes even while a replay, the computer or a held clock would refuse other input.
    if (c.kind != CommandKind::close) {
        if (replay_ && !replay_->finished(t)) return false;
        if (computer_playing() || clock_limit_) return false;
        if (setup_.player_team && program_->match.side != *setup_.player_team) return false;
    }
    c.time = t;
    run(std::move(c), Source::player);
    return true;
}

void Session::begin_turn(computer::Player& player, int64_t pace) {
    turn_.emplace(player, pace);
    turn_->begin(*program_, now());
}

void Session::run(Command c, Source source) {
    // From here on, the command as the dispatcher returns it is what the watchers, the recorder
    // and the handler all see.
    c = dispatcher_.arrive(std::move(c));
    for (const auto& w : watchers_) w(c, source);
    if (recorder_) recorder_->before(c);
    // The dump is written before the handler runs the close, so it holds the state just before it.
    if (c.kind == CommandKind::close && !setup_.dump_on_exit.empty())
        if (auto why = write_whole_file(setup_.dump_on_exit, dump_state(*program_).dump() + '\n'))
            fail(setup_.dump_on_exit, *why);
    dispatcher_.handle(c);
    if (recorder_) {
        recorder_->after(c);
        check_recording();
    }
    for (const auto& w : done_watchers_) w(c, source);
    // Online, the other game's commands say whose turn it is: a turn of this
    // side's computer begun as a rejoining game caught up ends at its pass there.
    if (source == Source::peer && turn_ && program_->match.side != turn_->team()) turn_.reset();
    // The player has passed the turn: the computer's turn begins.
    if (setup_.opponent && passes_turn(c) && !computer_playing() &&
        !(replay_ && replay_->next_due()))
        begin_turn(*setup_.opponent);
}

void Session::check_recording() {
    // recording_lost_ makes the failure reported once; later bad writes stay silent.
    if (recording_lost_ || recorder_->good()) return;
    recording_lost_ = true;
    fail(setup_.record_name, std::strerror(errno));
}

void Session::fail(const std::string& file, const std::string& why) {
    // failed_ is set even when there is no stream to say it on.
    failed_ = true;
    if (setup_.errors)
        *setup_.errors << "zorvalis: cannot write " << shown_name(file) << (why.empty() ? "" : ": ")
                       << why << std::endl;
}

}  // namespace zv
