#include "apps/zorvalis/window_scale.h"

#include <QScreen>

#include "apps/zorvalis/command_line.h"
#include "qt/livello_window.h"

namespace zv::app {
namespace {

// Qt reads the scale when the application starts; its own per-screen factors
// may be fractions, and the game sets one whole factor.
void use_scale(int scale) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    // On X11 the board reads the pointer's exact screen pixel from the core
    // input events, which Qt's XInput 2 path replaces.
    if (scale > 1) qputenv("QT_XCB_NO_XI2", "1");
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

std::unique_ptr<QApplication> start_application(std::optional<int> scale, int& argc, char** argv) {
    use_scale(scale.value_or(1));
    auto app = std::make_unique<QApplication>(argc, argv);
    if (scale) return app;
    // The screen is known only once the application runs: on a screen that
    // takes a larger scale, it starts again at that scale.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int fitting =
        fitting_scale(screen ? screen->availableGeometry().size() : qt::kLivelloSize);
    if (fitting == 1) return app;
    app.reset();
    use_scale(fitting);
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace zv::app
