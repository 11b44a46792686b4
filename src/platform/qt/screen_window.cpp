#include "platform/qt/screen_window.h"

#include <QCloseEvent>

namespace zv::qt {

ScreenWindow::ScreenWindow(InputGate& gate, Window id) : gate_(gate), id_(id) {}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    const Window w = id_;
    gate_.run([w](Program& p) { p.close(w); });
    event->accept();
}

}  // namespace zv::qt
