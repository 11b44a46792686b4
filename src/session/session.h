// A battle as every front end plays it: the program, the one road its commands
// take, and what a session adds on request (a recording of it, a recording
// played back, the computer commanding a team, the whole state written when it
// ends). It knows no clock of its own: a front end asks when the next thing is
// due and runs the session up to a time, the real time in the game, a virtual
// one in the runner and the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session/computer_turn.h"
#include "session/dispatcher.h"
#include "session/recording.h"

namespace zv {

// Where a command came from: the session itself gives the `match` that turns
// the match rules on at the start; the peer is the other game of an online match.
enum class Source { player, replay, computer, session, peer };

struct SessionSetup {
    // Played back at its times; the battle starts from its seed, and the
    // player's input waits until it has played to its end.
    std::optional<Recording> replay;
    // Commands its team: from the start when that is team 1, else from the
    // moment the player passes the turn, and again after every pass.
    std::unique_ptr<computer::Player> opponent;
    // Receives the battle as a recording as it is played (not owned).
    std::ostream* record = nullptr;
    std::string record_name;  // the recording's file, for the line that says a write failed
    // The whole state is written here when the program ends.
    std::string dump_on_exit;
    // Plays by the match rules from the start (always with an opponent).
    bool match = false;
    // Where a failed write says so, one line each (not owned).
    std::ostream* errors = nullptr;
    // Online: the player commands this team only, and only in its turns.
    std::optional<int> player_team;
};

class Session {
  public:
    // Told of every command the session runs, once the clock stands at its
    // time and just before its handler runs.
    using Watcher = std::function<void(const Command&, Source)>;
    // Most commands that one call of `run_until` runs, so that a front end
    // repaints and takes input between the commands due at one moment.
    static constexpr int kSlice = 200;

    explicit Session(Platform& platform, SessionSetup setup = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the battle from the replay's seed, else from `seed`, else from the
    // time of day; then the computer's turn if it plays team 1.
    void start(std::optional<uint64_t> seed = std::nullopt);
    bool started() const { return seed_.has_value(); }
    uint64_t seed() const { return seed_.value_or(0); }

    // When the next thing falls due (a battle timer, a replayed command, the
    // computer's next command); nothing once the program has ended.
    std::optional<int64_t> next_due() const;
    // When what the player sees or hears can next change, or a command falls
    // due, looking at most `horizon` ms ahead: a front end that only shows the
    // battle may sleep until then, and the rules catch up on the clock when it
    // wakes. The rules run ahead on a copy to find it, so it costs more than
    // `next_due`.
    std::optional<int64_t> next_change(int64_t horizon);
    // Runs everything due up to `t` in order of time and moves the clock to `t`.
    // Returns false when it stopped short after `kSlice` commands, the clock at
    // the next command's time: call it again.
    bool run_until(int64_t t);

    // The player's input at time `t` (a time before the clock counts as now).
    // Refused, returning false, while a replay plays, during the computer's
    // turn, while the clock is held and once the program has ended; a close
    // is refused only then.
    bool submit(Command c, int64_t t);

    // A command of the other game of an online match, at its own time.
    void feed(Command c) { run(std::move(c), Source::peer); }
    // Online: the clock may not pass `t`, the last time the other game has
    // vouched for; nothing falls due beyond it, and this side neither takes
    // the player's input nor lets its computer play until the clock runs free
    // again (nothing). A game started again waits so until it has caught up.
    void hold_clock_at(std::optional<int64_t> t) { clock_limit_ = t; }

    // `player` plays a turn from now, one command a pace, as the computer does.
    void begin_turn(computer::Player& player, int64_t pace = computer::kPaceMs);
    // A computer's turn is being played.
    bool computer_playing() const { return turn_ && turn_->playing() && !ended(); }

    void watch(Watcher w) { watchers_.push_back(std::move(w)); }
    // Told of every command the session runs once its handler has run.
    void watch_done(Watcher w) { done_watchers_.push_back(std::move(w)); }

    Program& program() { return *program_; }
    const Program& program() const { return *program_; }
    int64_t now() const { return dispatcher_.now(); }
    bool ended() const { return program_->ended(); }
    // A file the session writes could not be written.
    bool failed() const { return failed_; }

  private:
    std::optional<int64_t> next_command_due() const;
    bool computer_may_play() const { return computer_playing() && !clock_limit_; }
    void run_next_command();
    void run(Command c, Source source);
    // Says once that the recording could not be written.
    void check_recording();
    void fail(const std::string& file, const std::string& why);

    std::unique_ptr<Program> program_;
    Dispatcher dispatcher_;
    SessionSetup setup_;
    std::optional<uint64_t> seed_;
    std::unique_ptr<Recorder> recorder_;
    std::optional<Replay> replay_;
    std::optional<computer::ComputerTurn> turn_;
    std::vector<Watcher> watchers_;
    std::vector<Watcher> done_watchers_;
    std::optional<int64_t> clock_limit_;
    bool failed_ = false;
    bool recording_lost_ = false;
};

}  // namespace zv
