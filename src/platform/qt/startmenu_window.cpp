/*
 * Builds the fixed-size start menu window. Its title carries the version, a logo picture sits at
 * the top, and three buttons are stacked below it. Each button hands its caption to the input gate
 * when clicked, so the gate reacts by caption rather than by widget.
 */
#include "platform/qt/startmenu_window.h"

#include "platform/qt/sheet_loader.h"
#include "platform/qt/widget_kit.h"
#include "platform/version.h"

namespace zv::qt {

StartmenuWindow::StartmenuWindow(InputGate& gate) : ScreenWindow(gate, Window::Startmenu) {
    setObjectName(QStringLiteral("Startmenu"));
    make_fixed_window(this, QStringLiteral("-= Zorvalis =-  Demo v%1").arg(qstr(kVersion)),
                      {218, 317}, false);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(9, 8, 200, 100);
    logo->setPixmap(screen_picture(QStringLiteral("logo"), {200, 100}));

    const char* captions[] = {"Crea Squadra", "Carica Squadra", "Gioca"};
    // The button tops fall at 120, 184 and 248. Each button is 57 pixels high, which leaves a
    // 7-pixel gap between buttons.
    for (int i = 0; i < 3; ++i) {
        const char* caption = captions[i];
        auto* b = make_button(this, {48, 120 + 64 * i, 121, 57}, QString::fromUtf8(caption),
                              sans_font(11));
        b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        // `caption` points at a string literal, not into the local array, so the pointer stays
        // valid after the constructor returns.
        connect(b, &QPushButton::clicked, this,
                [this, caption] { gate_.click_caption(Window::Startmenu, caption); });
    }
}

}  // namespace zv::qt
