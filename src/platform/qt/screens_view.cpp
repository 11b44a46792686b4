/*
 * Screens owns the game's windows and keeps them in step with the program. After every outermost
 * input the gate calls refresh, which hands the battle screen and the group state to their
 * windows, shows or hides each window to match the program, and quits once the program has ended.
 */
#include "platform/qt/screens_view.h"

#include <QCoreApplication>
#include <QIcon>

#include "platform/qt/gruppo_window.h"
#include "platform/qt/livello_window.h"
#include "platform/qt/startmenu_window.h"

namespace zv::qt {

Screens::Screens(Program& program, RasterPlatform& raster)
    : program_(program),
      dispatcher_(program),
      gate_(dispatcher_),
      livello_(std::make_unique<LivelloWindow>(gate_, raster)),
      startmenu_(std::make_unique<StartmenuWindow>(gate_)),
      gruppo_(std::make_unique<GruppoWindow>(gate_)),
      grafica_(std::make_unique<QWidget>()),
      message_box_(livello_.get()) {
    grafica_->setObjectName(QStringLiteral("grafica"));
    grafica_->setWindowTitle(QStringLiteral("Se Mi Vedi è un BUG!"));
    const QIcon icon(QStringLiteral(":/screens/app_icon.png"));
    // The icon is applied only when the resource loads, and then to every window in kWindows.
    if (!icon.isNull())
        for (Window w : kWindows) window(w)->setWindowIcon(icon);
    gate_.after = [this] {
        refresh();
        if (after_input_) after_input_();
    };
}

Screens::~Screens() = default;

QWidget* Screens::livello() {
    return livello_.get();
}

QWidget* Screens::window(Window w) {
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
    // Reached only by a value that no case names.
    return nullptr;
}

void Screens::refresh() {
    livello_->refresh(program_.battle.screen);
    gruppo_->refresh(program_.gruppo);
    for (Window w : kWindows) {
        QWidget* win = window(w);
        const bool visible = program_.state(w) == WindowState::Visible;
        // Only windows whose visibility differs are touched.
        if (win->isVisible() != visible) win->setVisible(visible);
    }
    // Ends the Qt event loop right after the input that ended the program.
    if (program_.ended()) QCoreApplication::quit();
}

QImage Screens::grab_livello() {
    return livello_->grab().toImage();
}

void Screens::show_surface(Surface s) {
    livello_->show_surface(s);
}

void Screens::frame_shown() {
    livello_->stats().frame_shown();
}

}  // namespace zv::qt
