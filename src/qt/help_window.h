// The help (F1): the rules in short, every picture of the battle screen with
// its name and what it does, and every key. It speaks the game's language.
#pragma once

#include <QTextBrowser>

namespace zv::qt {

// A text of the help in the language in use.
QString help_text(const char* italian);

class HelpWindow : public QTextBrowser {
  public:
    explicit HelpWindow(QWidget* owner);

    // Shows the help over its owner, or brings it to the front.
    void open();
};

}  // namespace zv::qt
