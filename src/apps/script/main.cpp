// zorvalis-script: runs the game headless on a virtual clock, driven by a script.
#include <QApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "apps/script/runner.h"
#include "qt/game_texts.h"
#include "qt/language.h"
#include "qt/screens_view.h"
#include "qt/sheet_loader.h"

namespace {

constexpr const char* kUsage =
    "usage: zorvalis-script [--language CODE] [FILE]\n"
    "Runs the game headless on a virtual clock, one command per line, read from\n"
    "FILE, or from standard input when FILE is absent or -. --language shows the\n"
    "game's texts in CODE: it (the default) or en.\n"
    "Exit status: 0 when every command ran, 1 at a malformed command, 2 when FILE\n"
    "cannot be read.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string_view language = "it";
    if (argc >= 3 && std::string_view(argv[1]) == "--language") {
        language = argv[2];
        if (language != "it" && language != "en") {
            std::cerr << kUsage;
            return 2;
        }
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    const std::string_view arg = argc == 2 ? argv[1] : "-";
    if (arg == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 2) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream file;
    if (arg != "-") {
        // A folder opens like a file on some systems, then reads as empty.
        std::error_code ec;
        if (!std::filesystem::is_directory(argv[1], ec)) file.open(argv[1]);
        if (!file.is_open()) {
            std::cerr << "error: cannot read " << arg << '\n';
            return 2;
        }
    }
    std::istream& in = arg != "-" ? static_cast<std::istream&>(file) : std::cin;

    // Standard error carries the runner's own error lines only: Qt's notes stay out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << msg.toStdString() << '\n';
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    zv::qt::use_language(
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())));

    std::unique_ptr<zv::Program> program;
    zv::script::ScriptPlatform platform([&] { return program->battle.timers.now(); });
    platform.set_language(
        [](std::string_view text) { return zv::qt::game_text(text).toStdString(); });
    zv::qt::load_sheets(platform);
    program = std::make_unique<zv::Program>(platform);
    // Frames are painted only for a screenshot.
    program->frames.set_painting(zv::Painting::OnRequest);
    zv::qt::Screens screens(*program, platform);

    zv::script::Runner runner(
        *program, platform, std::cout, [&](const std::string& path) -> std::optional<std::string> {
            program->frames.paint_waiting();
            screens.refresh();
            if (!screens.grab_livello().save(QString::fromStdString(path), "PNG"))
                return "cannot write " + path;
            return std::nullopt;
        });

    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (const auto error = runner.run_line(line)) {
            std::cout.flush();
            std::cerr << "error: " << number << ": " << *error << '\n';
            return 1;
        }
        if (runner.ended()) {
            std::cout << "ended" << std::endl;
            return 0;
        }
    }
    return 0;
}
