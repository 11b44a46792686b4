// Zorvalis: the battle screen in a window, driven by the mouse and the clock.
#include <QApplication>

#include "platform/qt/fit_to_screen.h"
#include "platform/qt/pump.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screens_view.h"
#include "platform/qt/sheet_loader.h"
#include "platform/qt/startup_checks.h"
#include "screens/program.h"

int main(int argc, char** argv) {
    zv::qt::begin_display_watch();
    QApplication app(argc, argv);
    zv::qt::end_display_watch();
    if (!zv::qt::colour_depth_supported()) return 1;
    QApplication::setApplicationName(QStringLiteral("Zorvalis"));

    zv::qt::QtPlatform platform;
    zv::qt::load_sheets(platform);
    zv::Program program(platform);
    zv::qt::Screens screens(program, platform);
    platform.attach(screens);

    program.start();
    screens.refresh();
    const zv::qt::FitToScreen fit(screens.livello());
    zv::qt::Pump pump(program, screens);
    pump.start();
    return QApplication::exec();
}
