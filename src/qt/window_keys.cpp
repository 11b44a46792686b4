/*
 * Binds F1 to the help window and F11 to full screen, through shortcuts owned by livello that fire
 * while its window is active.
 */
#include "qt/window_keys.h"

#include <QShortcut>

namespace zv::qt {

WindowKeys::WindowKeys(QWidget* livello, FullScreen& full_screen) : help_(livello) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), livello);
    QObject::connect(f1, &QShortcut::activated, livello, [this] { help_.open(); });
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), livello);
    // full_screen is captured by reference, so it must outlive livello and its shortcuts.
    QObject::connect(f11, &QShortcut::activated, livello, [&full_screen] { full_screen.toggle(); });
}

}  // namespace zv::qt
