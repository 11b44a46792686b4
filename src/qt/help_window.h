// The help (F1): the rules in short, every picture of the battle screen with
// its name and what it does, and every key. It speaks the game's language.
#pragma once

#include <QTextBrowser>

namespace zv::qt {

// One key of the battle window as the help lists it: the key as Qt names it and
// what it does, in Italian (the help translates it).
struct KeyHelp {
    const char* key;
    const char* does;
};

class HelpWindow : public QTextBrowser {
  public:
    explicit HelpWindow(QWidget* owner);

    // Shows the help over its owner, or brings it to the front.
    void open();
};

}  // namespace zv::qt
