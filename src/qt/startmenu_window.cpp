/*
 * Builds the start menu as a fixed, centred window with no minimise box and the version in its
 * caption, holding the logo and one button for each element listed for the start menu.
 */
#include "qt/startmenu_window.h"

#include "platform/version.h"
#include "qt/sheet_loader.h"
#include "qt/widget_kit.h"
#include "screens/elements.h"

namespace zv::qt {

StartmenuWindow::StartmenuWindow(Pump& pump) : ScreenWindow(pump, Window::Startmenu) {
    setObjectName(QStringLiteral("Startmenu"));
    make_fixed_window(this, QStringLiteral("-= Zorvalis =-  Demo v%1").arg(qstr(kVersion)),
                      {218, 317}, false);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(9, 8, 200, 100);
    // When the logo picture is missing, the label shows a transparent blank of 200 x 100.
    logo->setPixmap(screen_picture(QStringLiteral("logo"), {200, 100}));

    for (const Element& e : elements())
        if (e.screen == Window::Startmenu) element_button(e, this, sans_font(11));
}

}  // namespace zv::qt
