// A top-level window of the game: closing it runs the program's unload
// sequence through the input gate.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QWidget>

#include "qt/input_gate.h"

namespace zv::qt {

class ScreenWindow : public QWidget {
  public:
    ScreenWindow(InputGate& gate, Window id);

    Window id() const { return id_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

    // The push button of a captioned element of this window, inside `parent`
    // (this window or a frame in it), whose clicks go through the gate.
    QPushButton* element_button(const Element& e, QWidget* parent, const QFont& font);

    InputGate& gate_;

  private:
    Window id_;
};

}  // namespace zv::qt
