#include "qt/key_name.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "screens/keys.h"

namespace zv::qt {

std::optional<std::string> game_key_name(const QKeyEvent& event) {
    // Qt writes Escape as "Esc" in its portable text; the script language uses its key's name.
    const int key = event.key();
    const std::string base =
        key == Qt::Key_Escape
            ? std::string("Escape")
            : QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
    std::string name;
    if (event.modifiers() & Qt::ControlModifier) name += "Ctrl+";
    if (event.modifiers() & Qt::ShiftModifier) name += "Shift+";
    return key_name(name + base);
}

}  // namespace zv::qt
