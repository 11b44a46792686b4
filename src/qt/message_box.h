// The game's message box: one line of text, an OK button and the game's title,
// modal, so that the caller waits until it is answered. One box serves every
// message. It is built for the first message, which most battles never show;
// building it takes a few milliseconds of the click that asks for it.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace zv::qt {

class MessageBox {
  public:
    // A box centred on owner; without an owner, centred on the screen.
    explicit MessageBox(QWidget* owner);
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    // Shows text and returns once the box has been answered.
    void show(const QString& text);

  private:
    void build();

    QWidget* owner_;
    std::unique_ptr<QMessageBox> box_;
};

}  // namespace zv::qt
