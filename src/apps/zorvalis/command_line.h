// The game's command line: what a player may ask for when starting it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "computer/computer.h"

namespace zv::app {

struct Options {
    // The battle from this seed, as the runner's `seed N`; without it, from the time of day.
    std::optional<uint64_t> seed;
    // Scale of every window, one of the steps; without it the game picks one that fits the screen.
    std::optional<double> scale;
    // The battle window fills the screen, centred on black.
    bool full_screen = false;
    // The language of the game's texts ("it" or "en"); without it, the one chosen last time.
    std::optional<QString> language;
    // Writes the battle as a script that the runner replays (empty: no recording).
    std::string record;
    // Writes the whole state, as the runner's `dump` prints it, when the program ends.
    std::string dump_on_exit;
    // Plays a recording back in the window.
    std::string replay;
    // The team (1 or 2) that the computer plays.
    std::optional<int> computer;
    // How well it plays, 1 to 3.
    int level = computer::kDefaultLevel;
    // The match rules: turns that belong to a side and a winner.
    bool match = false;
    // An online match as its host (team 1), through this broker (empty: a
    // private one started here), or as the guest (team 2) with an invitation code.
    bool host = false;
    QString broker;
    QString join;
};

// Either the options to run with, or the status to end with at once: 0 after
// --help or --version, 2 after a mistake.
using ParsedCommandLine = std::variant<Options, int>;

// Reads the arguments (the program's name first) and the value of
// ZORVALIS_SCALE (`scale_variable`, empty when it is not set; --scale wins
// over it). Help and version go to `out`; a mistake goes to `err` as one line.
ParsedCommandLine parse_command_line(const QStringList& arguments, const QString& scale_variable,
                                     std::ostream& out, std::ostream& err);

// The program's arguments as the parser takes them: the bytes of a file name
// that is not UTF-8 come back in the options as they were given.
QStringList read_arguments(int argc, char** argv);

// The same for the program's own arguments and environment, printing to the
// standard streams. Call before any Qt application exists.
ParsedCommandLine read_command_line(int argc, char** argv);

}  // namespace zv::app
