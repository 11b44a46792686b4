/*
 * Carries the game's platform calls to the attached screens, the sound player and the wall clock;
 * before screens are attached, showing and pointer changes do nothing and a message goes to a box
 * with no parent.
 */
#include "qt/qt_platform.h"

#include <QTime>
#include <QWidget>

#include "qt/asset_path.h"
#include "qt/message_box.h"
#include "qt/pointer_file.h"
#include "qt/screens_view.h"
#include "qt/widget_kit.h"

namespace zv::qt {

void QtPlatform::show(Surface s) {
    if (screens_) screens_->show_surface(s);
}

void QtPlatform::play_sound(std::string_view literal) {
    sound_.play(asset_path(literal));
}

void QtPlatform::load_pointer(std::string_view literal) {
    custom_ = load_pointer_file(literal);
}

void QtPlatform::use_pointer(PointerKind kind) {
    if (!screens_) return;
    // Any other kind, or a custom pointer that was never loaded, restores the battle window's
    // default cursor.
    if (kind == PointerKind::Custom && custom_)
        screens_->livello()->setCursor(*custom_);
    else
        screens_->livello()->unsetCursor();
}

void QtPlatform::message_box(std::string_view text) {
    const QString line = qstr(text);
    if (screens_)
        screens_->show_message(line);
    else
        MessageBox(nullptr).show(line);
}

double QtPlatform::seconds_since_midnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace zv::qt
