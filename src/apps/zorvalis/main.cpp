// Zorvalis: the battle screen in a window, driven by the mouse and the clock.
#include <QApplication>

#include "platform/qt/pump.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screens_view.h"
#include "platform/qt/sheet_loader.h"
#include "screens/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvalis"));

    zv::qt::QtPlatform platform;
    zv::qt::load_sheets(platform);
    zv::Program program(platform);
    zv::qt::Screens screens(program, platform);
    platform.attach(screens);

    program.start();
    screens.refresh();
    zv::qt::Pump pump(program, screens);
    pump.start();
    return QApplication::exec();
}
