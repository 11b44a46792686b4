/*
 * Records, from X11's own events, the unscaled window position of each button press and pointer
 * motion. Mouse handlers can then trade Qt's rounded position for the game pixel really under the
 * pointer. The filter never consumes an event, so Qt still delivers every one. `game_pixel` uses
 * only the last recorded event and falls back to Qt's floored position when that event was for
 * another window or lies too far off.
 */
#include "qt/exact_pointer.h"

#include <xcb/xproto.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace zv::qt {

ExactPointer::ExactPointer() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ExactPointer::~ExactPointer() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool ExactPointer::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks events sent by another client; masking it out lets those
    // count as presses and moves too.
    switch (event->response_type & ~0x80) {
        case XCB_BUTTON_PRESS: {
            const auto* press = static_cast<const xcb_button_press_event_t*>(message);
            window_ = press->event;
            position_ = QPoint(press->event_x, press->event_y);
            break;
        }
        case XCB_MOTION_NOTIFY: {
            const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
            window_ = motion->event;
            position_ = QPoint(motion->event_x, motion->event_y);
            break;
        }
        default:
            break;
    }
    return false;
}

QPointF ExactPointer::game_pixel(const QWidget& widget, const QMouseEvent& event) const {
    const QPointF rounded(std::floor(event.position().x()), std::floor(event.position().y()));
    const QWidget* top = widget.window();
    // On xcb, winId is the X window id, which is compared with the window the recorded event came
    // for.
    if (!position_ || top->winId() != window_) return rounded;
    const double scale = widget.devicePixelRatioF();
    const QPoint origin = widget.mapTo(top, QPoint(0, 0));
    // At scale 2 with origin 0, screen x 21 is 10.5 units. Qt's rounding makes it 11, while
    // flooring here gives 10, the game pixel whose screen pixels 20 and 21 were pressed.
    const QPointF exact(std::floor(position_->x() / scale) - origin.x(),
                        std::floor(position_->y() / scale) - origin.y());
    // The recorded position belongs to this event when Qt's rounding of it
    // lies within one game pixel.
    if (std::abs(exact.x() - rounded.x()) > 1 || std::abs(exact.y() - rounded.y()) > 1)
        return rounded;
    return exact;
}

}  // namespace zv::qt
