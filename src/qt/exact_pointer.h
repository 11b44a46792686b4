// Qt hands a scaled window the pointer rounded to whole window units, so the
// last screen pixel of a game pixel reaches the widgets as the next game pixel.
// On X11 this filter keeps the screen position of the last press or move, so
// that a widget can tell the game pixel that was really under the pointer.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QPointF>
#include <optional>

class QMouseEvent;
class QWidget;

namespace zv::qt {

class ExactPointer : public QAbstractNativeEventFilter {
  public:
    // Watches the application's native events while it lives.
    ExactPointer();
    ~ExactPointer() override;
    ExactPointer(const ExactPointer&) = delete;
    ExactPointer& operator=(const ExactPointer&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    // The whole game pixel of `widget` under the pointer of `event`.
    QPointF game_pixel(const QWidget& widget, const QMouseEvent& event) const;

  private:
    unsigned window_ = 0;
    std::optional<QPoint> position_;
};

}  // namespace zv::qt
