// Deterministic lockstep for a match between two games: each runs both teams'
// commands at the very battle-clock times they were given, so both play the
// same battle. The side to play (the match rules') drives the clock; the other
// holds its session's clock where it has no news yet. After every command
// both compare fingerprints of the whole state; the first mismatch stops the
// match at that command.
//
// The lockstep watches the session: every command the local side runs (the
// player's or the computer's) goes to the peer, and the peer's commands run
// through the same session, so recordings hold both teams' inputs. Both games
// start with the match rules on, each on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/peer_message.h"
#include "session/session.h"

namespace zv {

// How often the side to play tells the other how far its clock has gone.
inline constexpr int64_t kClockNewsMs = 100;
// The longest the battle clock may move at one message of the peer: an hour.
inline constexpr int64_t kLongestWaitMs = 3'600'000;

class Lockstep {
  public:
    struct Entry {
        int team = 1;
        uint64_t hash = 0;  // this side's state after the command
        Command command;
    };

    // `team` is this side's; `send` hands a message to the link.
    Lockstep(Session& session, int team, std::function<void(const std::string&)> send);

    // The host knows the seed and starts its program itself; the guest is
    // told it and `start` starts the program with it.
    void set_seed(uint64_t seed);
    std::function<void(uint64_t)> start;
    // Called once, with the number of the command whose fingerprints differ.
    std::function<void(int64_t)> on_mismatch;

    // The link is up (again): asks the peer for what this side is missing.
    void connected();
    // A message from the peer; a reason when it must be refused, and then
    // nothing of it was applied.
    std::optional<std::string> receive(std::string_view text);
    // While this side plays: tells the peer where the clock is, now and then.
    void tick(int64_t now);

    int side_to_play() const { return session_.program().match.side; }
    bool our_turn() const { return side_to_play() == team_ && !mismatch_ && seed_; }
    // The time this side's clock must not pass: the peer's last news while it plays.
    std::optional<int64_t> horizon() const;
    std::optional<int64_t> mismatch() const { return mismatch_; }
    bool started() const { return seed_.has_value(); }
    const std::vector<Entry>& history() const { return history_; }
    int team() const { return team_; }

  private:
    void before(const Command& c, Source source);
    void after(const Command& c, Source source);
    // Holds the session's clock at the horizon.
    void keep_clock() { session_.hold_clock_at(horizon()); }
    std::optional<std::string> take(std::string_view text);
    std::optional<std::string> apply(const PeerCommand& m);
    std::optional<std::string> refusal(const PeerCommand& m) const;
    std::optional<std::string> ask_for_the_rest();
    void answer_hello(int64_t have);
    void found_mismatch(int64_t number);
    void send(const PeerMessage& m) { send_(peer_message_text(m)); }

    Session& session_;
    int team_;
    std::function<void(const std::string&)> send_;
    std::optional<uint64_t> seed_;
    std::vector<Entry> history_;
    // The latest battle time the peer has vouched for.
    int64_t peer_time_ = 0;
    int64_t news_sent_ = -kClockNewsMs;
    // The peer command being run, with the fingerprint the peer sent.
    std::optional<PeerCommand> applying_;
    std::optional<int64_t> mismatch_;
    int64_t asked_for_ = -1;
    // What a local hover would change: the cell and pointer of the last one sent.
    std::optional<std::pair<int, int>> hover_cell_;
    std::pair<bool, std::string> pointer_before_;
    // Told the seed by the peer: the clock holds until the peer says where
    // the match's clock stands, after the commands this side missed.
    bool catching_up_ = false;
    // This side's turn when the command being run arrived.
    bool ours_before_ = false;
};

}  // namespace zv
