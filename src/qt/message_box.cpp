#include "qt/message_box.h"

#include <QMessageBox>

namespace zv::qt {

MessageBox::MessageBox(QWidget* owner) : owner_(owner) {}

MessageBox::~MessageBox() = default;

void MessageBox::build() {
    if (box_) return;
    box_ = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Zorvalis"), QString(),
                                         QMessageBox::NoButton, owner_);
    // A plain button of its own: Qt's standard OK looks up its icon in the
    // desktop's icon themes and reads their indexes into memory to do so
    // (some 700 kB for a moment, which the heap then keeps).
    box_->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box_->adjustSize();
}

void MessageBox::show(const QString& text) {
    build();
    box_->setText(text);
    box_->exec();
}

}  // namespace zv::qt
