// Zorvalis: the battle screen in a window, driven by the mouse and the clock.
#include <QApplication>
#include <filesystem>
#include <iostream>

#include "apps/zorvalis/command_line.h"
#include "apps/zorvalis/window_scale.h"
#include "platform/qt/asset_path.h"
#include "platform/qt/pump.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screens_view.h"
#include "platform/qt/sheet_loader.h"
#include "platform/version.h"
#include "screens/program.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Zorvalis"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(zv::kVersion));
    const zv::app::ParsedCommandLine parsed = zv::app::read_command_line(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const zv::app::Options& options = std::get<zv::app::Options>(parsed);

    zv::app::use_scale(options.scale
                           ? *options.scale
                           : zv::app::fitting_scale(zv::app::available_screen_space(argv[0])));
    // Qt sees no arguments: the game's options are read above.
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    zv::qt::QtPlatform platform;
    if (!platform.sound_on()) std::cerr << "zorvalis: no sound device; the game plays silently\n";
    for (const char* folder : {"Audio", "Mouse"})
        if (!std::filesystem::is_directory(zv::qt::data_folder() / folder))
            std::cerr << "zorvalis: missing folder " << folder << " in " << zv::qt::data_folder()
                      << "\n";
    zv::qt::load_sheets(platform);
    zv::Program program(platform);
    zv::qt::Screens screens(program, platform);
    platform.attach(screens);

    program.start(options.seed);
    screens.refresh();
    zv::qt::Pump pump(program, screens);
    pump.start();
    return QApplication::exec();
}
