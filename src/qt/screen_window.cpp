/*
 * Each game window turns its own closing and its buttons' clicks into commands submitted through
 * the shared pump, so the clock and the screens' refresh follow them.
 */
#include "qt/screen_window.h"

#include <QCloseEvent>

#include "qt/widget_kit.h"
#include "screens/elements.h"

namespace zv::qt {

ScreenWindow::ScreenWindow(Pump& pump, Window id) : pump_(pump), id_(id) {}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    pump_.submit(Command::close(id_));
    event->accept();
}

QPushButton* ScreenWindow::element_button(const Element& e, QWidget* parent, const QFont& font) {
    QRect place = element_place(e);
    if (parent != this) place.translate(-parent->pos());
    auto* button = make_button(parent, place, qstr(e.caption), font);
    button->setObjectName(element_object_name(e));
    // The lambda keeps a reference to the element, which must stay alive for as long as the button
    // can be clicked.
    connect(button, &QPushButton::clicked, this, [this, &e] { pump_.click(e); });
    return button;
}

}  // namespace zv::qt
