// What the match rules add to the battle window, and only under them: a banner
// with the side to play in its colour above "Passa turno", which takes the same
// colour; a cue where each wizard went out and on its portrait; a small button
// and the key L that open the battle log in a window of its own beside the
// board. Nothing of it changes the board's or the panels' places.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "screens/match.h"

class QLabel;

namespace zv::qt {

class MatchView : public QWidget {
  public:
    // Covers the battle window; lets every press through. `pass` is "Passa turno".
    MatchView(QWidget* window, QPushButton* pass);
    ~MatchView() override;

    // Brings banner, button, cues and log in line with the match.
    void refresh(const Match& m);
    // Opens the battle log, or closes it when it is open.
    void toggle_log();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* window_;
    QPushButton* pass_;
    QLabel* banner_ = nullptr;
    QPushButton* log_button_ = nullptr;
    std::unique_ptr<QPlainTextEdit> log_;
    std::vector<OutCue> cues_;
    // The log of the match shown, to fill the log window when it first opens.
    const std::vector<LogLine>* log_lines_ = nullptr;
    size_t lines_shown_ = 0;
    int side_ = 0;
    MatchResult result_ = MatchResult::playing;
};

}  // namespace zv::qt
