// A widget that shows a drawing surface straight from its in-memory image,
// optionally inside a one-pixel border, repainting only what changed. The
// board adds mouse input.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/raster/raster_platform.h"
#include "qt/exact_pointer.h"

namespace zv::qt {

class SurfaceView : public QWidget {
  public:
    SurfaceView(const RasterPlatform& raster, Surface surface, bool border, QWidget* parent);

    // Repaints the parts of the image that changed since the last call.
    void show_changes();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The surface's picture as drawn so far, read afresh each time.
    const Image& image() const { return raster_.surface(surface_); }

    const RasterPlatform& raster_;
    Surface surface_;
    // The image as last handed to the window system.
    Image shown_;
    int inset_;
};

// The board: presses and moves reach the game in board pixels.
class BoardView : public SurfaceView {
  public:
    BoardView(const RasterPlatform& raster, QWidget* parent);

    // The keyboard's cell cursor: a cell (column, row from 1), or none.
    void set_cursor(std::optional<QPoint> cell);

    // A press: board pixel and whether it was the right button.
    std::function<void(double, double, bool)> on_press;
    std::function<void(double, double)> on_move;
    // Runs after every repaint of the board.
    std::function<void()> on_painted;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ExactPointer pointer_;
    std::optional<QPoint> cursor_;
};

}  // namespace zv::qt
