#include "qt/running_scale.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <utility>
#include <vector>

namespace zv::qt {

void set_running_scale(double scale, double started) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // A window already made (the help, the battle log) keeps its size in game
    // pixels, and so takes a new one in screen pixels.
    std::vector<std::pair<QWindow*, QSize>> made;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle()) made.emplace_back(window, window->size());
    QHighDpiScaling::setScreenFactor(screen, scale / started);
    for (const auto& [window, size] : made) window->resize(size);
}

}  // namespace zv::qt
