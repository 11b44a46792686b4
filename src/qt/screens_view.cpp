/*
 * Owns the battle window from construction and builds the other windows only when they are first
 * asked for. Refresh first builds every window the program wants visible, then updates their
 * contents, then shows or hides each built one to match the program's state. A message shown over
 * the battle window holds the pump's clock while it is open.
 */
#include "qt/screens_view.h"

#include <QAccessible>
#include <QCoreApplication>

#include "qt/accessibility.h"
#include "qt/game_texts.h"
#include "qt/gruppo_window.h"
#include "qt/livello_window.h"
#include "qt/sheet_loader.h"
#include "qt/startmenu_window.h"

namespace zv::qt {

// The pump gets a reference to this object before its construction is done. Members are
// initialised in declaration order, so the battle window receives a pump that is already built,
// and the message box receives the built battle window.
Screens::Screens(Session& session, RasterPlatform& raster)
    : program_(session.program()),
      pump_(session, *this),
      livello_(std::make_unique<LivelloWindow>(pump_, raster)),
      icon_(QPixmap::fromImage(read_png(QStringLiteral(":/screens/app_icon.png")))),
      message_box_(livello_.get()) {
    give_icon(livello_.get());
}

Screens::~Screens() = default;

QWidget* Screens::livello() {
    return livello_.get();
}

QWidget* Screens::built(Window w) const {
    switch (w) {
        case Window::Livello:
            return livello_.get();
        case Window::Startmenu:
            return startmenu_.get();
        case Window::gruppo:
            return gruppo_.get();
        case Window::grafica:
            return grafica_.get();
    }
    return nullptr;
}

// The windows the battle keeps hidden are built when first asked for.
QWidget* Screens::window(Window w) {
    if (QWidget* win = built(w)) return win;
    QWidget* win = nullptr;
    if (w == Window::Startmenu) {
        startmenu_ = std::make_unique<StartmenuWindow>(pump_);
        win = startmenu_.get();
    } else if (w == Window::gruppo) {
        gruppo_ = std::make_unique<GruppoWindow>(pump_);
        gruppo_->refresh(program_.gruppo);
        win = gruppo_.get();
    } else if (w == Window::grafica) {
        grafica_ = std::make_unique<QWidget>();
        grafica_->setObjectName(QStringLiteral("grafica"));
        grafica_->setWindowTitle(game_text("Se Mi Vedi è un BUG!"));
        win = grafica_.get();
    }
    if (win) give_icon(win);
    return win;
}

void Screens::give_icon(QWidget* win) const {
    // An icon that failed to load leaves the window's own icon untouched.
    if (!icon_.isNull()) win->setWindowIcon(icon_);
}

void Screens::refresh() {
    // Building comes first, so the show and hide pass at the end finds every wanted window already
    // in place.
    for (Window w : kWindows)
        if (program_.state(w) == WindowState::Visible) window(w);
    livello_->refresh(program_.battle.screen);
    // Words for a screen reader, only while one listens.
    const BoardCursor& k = program_.cursor;
    // The cursor's column becomes x and its row becomes y.
    livello_->board()->set_cursor(k.shown ? std::optional(QPoint(k.c, k.r)) : std::nullopt);
    if (QAccessible::isActive()) {
        const QString words = board_description(
            program_.battle, k.shown ? std::optional(BoardCell{k.c, k.r}) : std::nullopt);
        if (livello_->board()->accessibleDescription() != words)
            livello_->board()->setAccessibleDescription(words);
    }
    livello_->refresh_match(program_.match);
    if (gruppo_) gruppo_->refresh(program_.gruppo);
    for (Window w : kWindows) {
        QWidget* win = built(w);
        const bool visible = program_.state(w) == WindowState::Visible;
        // Only built windows are shown or hidden; a window that is never wanted visible is never
        // built.
        if (win && win->isVisible() != visible) win->setVisible(visible);
    }
    if (program_.ended()) QCoreApplication::quit();
}

void Screens::refresh_match() {
    livello_->refresh_match(program_.match);
}

QImage Screens::grab_livello() {
    return livello_->grab().toImage();
}

void Screens::show_surface(Surface s) {
    livello_->show_surface(s);
}

void Screens::show_message(const QString& text) {
    // Only a hold taken here is released afterwards, so a box opened while the clock was already
    // held leaves the outer hold in place.
    const bool held = pump_.held();
    pump_.hold();
    message_box_.show(text);
    if (!held) pump_.release();
}

}  // namespace zv::qt
