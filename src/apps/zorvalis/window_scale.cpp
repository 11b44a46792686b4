#include "apps/zorvalis/window_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include "apps/zorvalis/command_line.h"
#include "platform/qt/livello_window.h"

namespace zv::app {
namespace {

// Qt's own per-screen factors may be fractions; the game sets one whole factor.
void without_desktop_scaling() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace

int fitting_scale(QSize available) {
    // In whole numbers: a window of w pixels fits when 10 w <= 9 available.
    const auto fits = [&available](int scale) {
        return 10 * qt::kLivelloSize.width() * scale <= 9 * available.width() &&
               10 * qt::kLivelloSize.height() * scale <= 9 * available.height();
    };
    int scale = 1;
    while (scale < kMaxScale && fits(scale + 1)) ++scale;
    return scale;
}

QSize available_screen_space(char* program) {
    without_desktop_scaling();
    int argc = 1;
    char* argv[] = {program, nullptr};
    const QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : qt::kLivelloSize;
}

void use_scale(int scale) {
    without_desktop_scaling();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    // On X11 the board reads the pointer's exact screen pixel from the core
    // input events, which Qt's XInput 2 path replaces.
    if (scale > 1) qputenv("QT_XCB_NO_XI2", "1");
}

}  // namespace zv::app
