#include "qt/running_scale.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>

namespace zv::qt {

void set_running_scale(double scale, double started) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QHighDpiScaling::setScreenFactor(screen, scale / started);
}

}  // namespace zv::qt
