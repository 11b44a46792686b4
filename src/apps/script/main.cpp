// zorvalis-script: runs the game headless on a virtual clock, driven by a script.
#include <QApplication>
#include <QImage>

#include <fstream>
#include <iostream>
#include <memory>

#include "apps/script/runner.h"
#include "platform/qt/screens_view.h"
#include "platform/qt/sheet_loader.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: zorvalis-script [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "error: cannot read " << argv[1] << '\n';
            return 2;
        }
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

    // Standard error carries the runner's own error lines only: Qt's notes stay out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << msg.toStdString() << '\n';
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    std::unique_ptr<zv::Program> program;
    zv::script::ScriptPlatform platform([&] { return program->battle.timers.now(); });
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
