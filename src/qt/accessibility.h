// What a screen reader finds on the battle screen: every picture button by the
// name its tooltip gives it, with the tooltip as description and a press
// action; the board as one element that describes the selected wizard and the
// cell under the keyboard's cursor.
#pragma once

#include <QString>
#include <optional>

#include "battle/battle.h"

class QWidget;

namespace zv::qt {

// Makes the picture buttons known to screen readers as buttons that can be
// pressed. Call once, before the windows are built.
void install_accessibility();

// The name of a picture button: the words of its tooltip before " : ", or the
// help's name of its picture when it has no tooltip.
QString accessible_name(const QString& tooltip, const QString& picture);

struct BoardCell {
    int column;
    int row;
};

// The board as a screen reader says it: the selected wizard, then the cell
// under the cursor and who stands there.
QString board_description(const Battle& battle, std::optional<BoardCell> cursor);

}  // namespace zv::qt
