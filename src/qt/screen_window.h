// A top-level window of the game: closing it runs the program's unload
// sequence through the pump.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QWidget>

#include "qt/pump.h"

namespace zv::qt {

class ScreenWindow : public QWidget {
  public:
    ScreenWindow(Pump& pump, Window id);

    Window id() const { return id_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

    // The push button of a captioned element of this window, inside `parent`
    // (this window or a frame in it), whose clicks go through the pump.
    QPushButton* element_button(const Element& e, QWidget* parent, const QFont& font);

    Pump& pump_;

  private:
    Window id_;
};

}  // namespace zv::qt
