/*
 * Closing a window submits its close command through the gate, then always lets the window close.
 */
#include "platform/qt/screen_window.h"

#include <QCloseEvent>

namespace zv::qt {

ScreenWindow::ScreenWindow(InputGate& gate, Window id) : gate_(gate), id_(id) {}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    gate_.submit(Command::close(id_));
    event->accept();
}

}  // namespace zv::qt
