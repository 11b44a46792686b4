#include "apps/zorvalis/window_scale.h"

#include <QScreen>
#include <algorithm>

#include "qt/livello_window.h"

namespace zv::app {
namespace {

// Qt reads the scale when the application starts; its own per-screen factors
// may be anything, and the game sets one factor of its own.
void use_scale(double scale) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 10));
    // On X11 the board reads the pointer's exact screen pixel from the core
    // input events, which Qt's XInput 2 path replaces; full screen may scale
    // up a window that starts at 1.
    qputenv("QT_XCB_NO_XI2", "1");
}

QSize window_at(double scale) {
    return (QSizeF(qt::kLivelloSize) * scale).toSize();
}

}  // namespace

std::optional<double> scale_step(const QString& text) {
    bool ok = false;
    const double value = text.trimmed() == text ? text.toDouble(&ok) : 0;
    if (!ok) return std::nullopt;
    const auto* step = std::find(kScales.begin(), kScales.end(), value);
    if (step == kScales.end()) return std::nullopt;
    return *step;
}

bool fits_in(double scale, QSize available) {
    const QSize w = window_at(scale);
    return 10 * w.width() <= 9 * available.width() && 10 * w.height() <= 9 * available.height();
}

double fitting_scale(QSize available) {
    double scale = kScales.front();
    for (const double step : kScales)
        if (fits_in(step, available)) scale = step;
    return scale;
}

double full_screen_scale(QSize screen) {
    return std::max(1.0, static_cast<double>(screen.height()) / qt::kLivelloSize.height());
}

std::unique_ptr<QApplication> start_application(std::optional<double> scale, bool full_screen,
                                                int& argc, char** argv, QString& refusal,
                                                qt::WindowScales& scales) {
    const double first = scale.value_or(1);
    use_scale(first);
    auto app = std::make_unique<QApplication>(argc, argv);
    // The screen is known only once the application runs, in pixels of the scale in use.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available =
        screen ? (QSizeF(screen->availableGeometry().size()) * first).toSize() : qt::kLivelloSize;
    if (scale) {
        const QSize w = window_at(*scale);
        if (screen && (w.width() > available.width() || w.height() > available.height())) {
            refusal = QStringLiteral(
                          "at scale %1 the %2 x %3 window does not fit the %4 x %5 "
                          "screen; the largest that fits is %6.")
                          .arg(*scale)
                          .arg(w.width())
                          .arg(w.height())
                          .arg(available.width())
                          .arg(available.height())
                          .arg(fitting_scale(available));
            return nullptr;
        }
    }
    scales.window = scale ? *scale : fitting_scale(available);
    scales.full_screen =
        screen ? full_screen_scale((QSizeF(screen->geometry().size()) * first).toSize())
               : scales.window;
    scales.started = full_screen ? scales.full_screen : scales.window;
    // A screen that takes another scale starts the application again at that scale.
    if (scales.started == first) return app;
    app.reset();
    use_scale(scales.started);
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace zv::app
