// The program's four windows on Qt, bound to the program and to the surfaces
// drawn in memory. The window layer only shows the models; every input goes
// through one gate and is followed by a refresh.
#pragma once

#include <QIcon>
#include <QImage>
#include <functional>
#include <memory>

#include "platform/raster/raster_platform.h"
#include "qt/input_gate.h"
#include "qt/message_box.h"
#include "screens/program.h"

class QWidget;

namespace zv::qt {

class LivelloWindow;
class StartmenuWindow;
class GruppoWindow;

class Screens {
  public:
    Screens(Program& program, RasterPlatform& raster);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Brings every window in line with the models: captions, bars, spell icons,
    // the portrait column, the party screen's figures and which windows are
    // shown. Quits the application once the program has ended.
    void refresh();

    // The battle window's client area as drawn, whether or not it is shown.
    QImage grab_livello();

    QWidget* livello();
    // The window, built now if it was not yet.
    QWidget* window(Window w);

    // Repaints the widget of a surface from its in-memory image.
    void show_surface(Surface s);

    // The dispatcher that runs every command of the windows.
    Dispatcher& dispatcher() { return dispatcher_; }
    // The door of the player's input.
    InputGate& gate() { return gate_; }
    // The message box, over the battle window.
    MessageBox& message_box() { return message_box_; }

    // True while an input handler runs: the clock must not move then.
    bool busy() const { return gate_.busy(); }
    // Runs before every input handler (the pump holds the clock there).
    void set_before_input(std::function<void()> f) { gate_.before = std::move(f); }
    // Runs after every input handler and its refresh (the pump re-arms there).
    void set_after_input(std::function<void()> f) { after_input_ = std::move(f); }

  private:
    // The window if it is built, or null.
    QWidget* built(Window w) const;
    void give_icon(QWidget* win) const;

    Program& program_;
    Dispatcher dispatcher_;
    InputGate gate_;
    std::function<void()> after_input_;
    std::unique_ptr<LivelloWindow> livello_;
    std::unique_ptr<StartmenuWindow> startmenu_;
    std::unique_ptr<GruppoWindow> gruppo_;
    std::unique_ptr<QWidget> grafica_;
    QIcon icon_;
    MessageBox message_box_;
};

}  // namespace zv::qt
