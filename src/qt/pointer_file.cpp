#include "qt/pointer_file.h"

#include <QPixmap>
#include <QString>

#include "qt/asset_path.h"

namespace zv::qt {
namespace {

// Icon files carry no hot spot: the finger tip of the hand, the sword's point
// at the top-left corner.
QPoint hot_spot(std::string_view literal) {
    if (literal.ends_with("Hand.ico")) return {8, 0};
    return {0, 0};
}

}  // namespace

std::optional<QCursor> load_pointer_file(std::string_view literal) {
    const QPixmap picture(QString::fromStdString(asset_path(literal).string()));
    if (picture.isNull()) return std::nullopt;
    const QPoint hot = hot_spot(literal);
    return QCursor(picture, hot.x(), hot.y());
}

QCursor hand_pointer() {
    return load_pointer_file("\\Mouse\\Hand.ico").value_or(QCursor(Qt::PointingHandCursor));
}

}  // namespace zv::qt
