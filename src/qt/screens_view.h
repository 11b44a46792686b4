// The program's four windows on Qt, bound to a session's program and to the
// surfaces drawn in memory. The window layer only shows the models; every
// input goes through the pump to the session and is followed by a refresh.
#pragma once

#include <QIcon>
#include <QImage>
#include <memory>

#include "platform/raster/raster_platform.h"
#include "qt/message_box.h"
#include "qt/pump.h"

class QWidget;

namespace zv::qt {

class LivelloWindow;
class StartmenuWindow;
class GruppoWindow;

class Screens {
  public:
    Screens(Session& session, RasterPlatform& raster);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Brings every window in line with the models: captions, bars, spell icons,
    // the portrait column, the party screen's figures and which windows are
    // shown. Quits the application once the program has ended.
    void refresh();

    // Brings only what the match rules add in line with the match.
    void refresh_match();

    // The battle window's client area as drawn, whether or not it is shown.
    QImage grab_livello();

    QWidget* livello();
    // The window, built now if it was not yet.
    QWidget* window(Window w);

    // Repaints the widget of a surface from its in-memory image.
    void show_surface(Surface s);

    // The clock and the door of the player's input.
    Pump& pump() { return pump_; }
    // Shows the message box over the battle window, the clock held meanwhile;
    // returns once it has been answered.
    void show_message(const QString& text);

  private:
    // The window if it is built, or null.
    QWidget* built(Window w) const;
    void give_icon(QWidget* win) const;

    Program& program_;
    Pump pump_;
    std::unique_ptr<LivelloWindow> livello_;
    std::unique_ptr<StartmenuWindow> startmenu_;
    std::unique_ptr<GruppoWindow> gruppo_;
    std::unique_ptr<QWidget> grafica_;
    QIcon icon_;
    MessageBox message_box_;
};

}  // namespace zv::qt
