// zorvalis-script: runs the game headless on a virtual clock, driven by a script.
#include <QApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "apps/script/runner.h"
#include "commands/script_reader.h"
#include "qt/screens_view.h"
#include "qt/sheet_loader.h"

namespace {

// Printed to standard output for `--help`; printed to standard error, with status 2, for any other
// wrong use.
constexpr const char* kUsage =
    "usage: zorvalis-script [FILE]\n"
    "       zorvalis-script --recording RECORDING [FILE]\n"
    "Runs the game headless on a virtual clock, one command per line, read from\n"
    "FILE, or from standard input when FILE is absent or -. With --recording, first\n"
    "runs RECORDING, a recording received from someone else: only seed, advance,\n"
    "press, hover, click, type, key, match and close are allowed in it.\n"
    "Exit status: 0 when every command ran, 1 at a malformed command, 2 when a\n"
    "file cannot be read.\n";

// Opens a file to read, or says so and returns null. A folder opens like a
// file on some systems, then reads as empty: it is refused.
std::unique_ptr<std::ifstream> open_script(const char* path) {
    auto file = std::make_unique<std::ifstream>();
    std::error_code ec;
    // Given an `error_code`, `is_directory` does not throw; a path that cannot be examined just
    // fails to open below.
    if (!std::filesystem::is_directory(path, ec)) file->open(path, std::ios::binary);
    if (file->is_open()) return file;
    std::cerr << "error: cannot read " << zv::shown(path) << '\n';
    return nullptr;
}

// `read_all` lets the caller go on to the next input; `ended` stops everything with status 0;
// `malformed` stops with status 1.
enum class Outcome { read_all, ended, malformed };

// Runs every line of `in`; a malformed one stops it with its error line.
Outcome run_lines(zv::script::Runner& runner, zv::LineReader& reader, bool received) {
    while (const auto line = reader.next()) {
        if (const auto error = runner.run_line(*line, received)) {
            // Standard output is flushed first, so the lines a command wrote come before the error
            // line when both streams go to the same place.
            std::cout.flush();
            std::cerr << "error: " << reader.number() << ": " << zv::shown(*error, 200) << '\n';
            return Outcome::malformed;
        }
        // Once a line has closed every window, the rest of the input is not read.
        if (runner.ended()) {
            std::cout << "ended" << std::endl;
            return Outcome::ended;
        }
    }
    // The reader also stops on a read error; a non-empty error is reported with its line number,
    // like a malformed command.
    if (reader.error().empty()) return Outcome::read_all;
    std::cout.flush();
    std::cerr << "error: " << reader.number() << ": " << reader.error() << '\n';
    return Outcome::malformed;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // `--help` counts only as the single argument.
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const char* recording_path = nullptr;
    if (!args.empty() && args[0] == "--recording") {
        if (args.size() < 2) {
            std::cerr << kUsage;
            return 2;
        }
        // `args` starts at `argv + 1`, so `argv[2]` is the recording's path; erasing the two
        // leaves the optional script.
        recording_path = argv[2];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() > 1 || (!args.empty() && args[0].starts_with("--"))) {
        std::cerr << kUsage;
        return 2;
    }
    // What remains is at most one argument, which is always the last of `argv`; no argument, or
    // `-`, means standard input.
    const char* script_path = args.empty() || args[0] == "-" ? nullptr : argv[argc - 1];
    std::unique_ptr<std::ifstream> recording;
    // Both files are opened before Qt starts, so an unreadable one exits with 2 and no other
    // output.
    if (recording_path && !(recording = open_script(recording_path))) return 2;
    std::unique_ptr<std::ifstream> script;
    if (script_path && !(script = open_script(script_path))) return 2;

    // Standard error carries the runner's own error lines only: Qt's notes stay out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << msg.toStdString() << '\n';
    });
    // This must be set before the application is made. Passing a count of 1 keeps the script's own
    // arguments away from Qt.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    std::unique_ptr<zv::Session> session;
    // The clock reads the session made two lines down; nothing may read it before then.
    zv::script::ScriptPlatform platform([&] { return session->now(); });
    zv::qt::load_sheets(platform);
    session = std::make_unique<zv::Session>(platform);
    // Frames are painted only for a screenshot.
    session->program().frames.set_painting(zv::Painting::OnRequest);
    zv::qt::Screens screens(*session, platform);

    // Paints any waiting frame and refreshes the screens before saving, so the PNG shows the
    // current state.
    zv::script::Runner runner(
        *session, platform, std::cout, [&](const std::string& path) -> std::optional<std::string> {
            session->program().frames.paint_waiting();
            screens.refresh();
            if (!screens.grab_livello().save(QString::fromStdString(path), "PNG"))
                return "cannot write " + path;
            return std::nullopt;
        });

    if (recording) {
        // The recording is read under a size limit and as received, so only a recording's words
        // pass. If it ends the program or fails, the script is never read.
        zv::LineReader reader(*recording, zv::kLargestRecording);
        const Outcome outcome = run_lines(runner, reader, true);
        if (outcome != Outcome::read_all) return outcome == Outcome::ended ? 0 : 1;
    }
    zv::LineReader reader(script ? static_cast<std::istream&>(*script) : std::cin);
    // Ending the program and reading every line both exit with 0.
    return run_lines(runner, reader, false) == Outcome::malformed ? 1 : 0;
}
