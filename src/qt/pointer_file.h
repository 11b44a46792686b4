// Mouse pointers read from the icon files of the `Mouse` folder.
#pragma once

#include <QCursor>
#include <optional>
#include <string_view>

namespace zv::qt {

// The pointer in a file named by its literal ("\Mouse\Hand.ico"), with the hot
// spot of that picture, or nothing when the file cannot be read.
std::optional<QCursor> load_pointer_file(std::string_view literal);

// The hand shown over the screen's picture buttons: Hand.ico when it can be
// read, otherwise the system's pointing hand.
QCursor hand_pointer();

}  // namespace zv::qt
