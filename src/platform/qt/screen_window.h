// A top-level window of the game: closing it runs the program's unload
// sequence through the input gate.
#pragma once

#include <QWidget>

#include "platform/qt/input_gate.h"

namespace zv::qt {

class ScreenWindow : public QWidget {
  public:
    ScreenWindow(InputGate& gate, Window id);

    Window id() const { return id_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

    InputGate& gate_;

  private:
    Window id_;
};

}  // namespace zv::qt
