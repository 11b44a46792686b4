// What a game session adds to the plain battle on request: a recording of it,
// the whole state written when it ends, a recording played back in the window,
// or the computer commanding one team.
#pragma once

#include <QTimer>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "computer/computer.h"
#include "qt/pump.h"
#include "qt/screens_view.h"
#include "session/computer_turn.h"
#include "session/recording.h"

namespace zv::qt {

struct SessionOptions {
    std::string record;                   // write the battle here as a script
    std::string dump_on_exit;             // write the whole state here when the program ends
    std::string replay;                   // play this recording back
    std::optional<int> computer;          // the team the computer commands
    int level = computer::kDefaultLevel;  // how well it plays
};

class Session {
  public:
    // Reads the recording to play back and opens the files to write; on a
    // failure, the line that says what went wrong.
    static std::variant<std::unique_ptr<Session>, std::string> open(const SessionOptions& options);

    // The seed to start with: the recording's, else the one asked for, else the time of day's.
    uint64_t seed(std::optional<uint64_t> asked, Platform& platform) const;

    // Starts recording, playing back and the computer on the started program.
    void start(Screens& screens, Pump& pump, uint64_t seed);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

  private:
    Session() = default;
    bool player_may(const Command& c) const;
    void after_command(const Command& c);
    void arm();
    void on_timeout();

    SessionOptions options_;
    std::optional<Recording> recording_;
    std::ofstream record_file_;
    Screens* screens_ = nullptr;
    Pump* pump_ = nullptr;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Replay> replay_;
    std::unique_ptr<computer::Computer> computer_;
    std::unique_ptr<computer::ComputerTurn> turn_;
    QTimer timer_;
};

}  // namespace zv::qt
