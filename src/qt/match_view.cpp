/*
 * Draws what the match rules add over the battle window and keeps it in step with the match model.
 * The constructor makes the banner and the log button children of the window itself. It then lays
 * this widget over the whole window, transparent to the mouse, so that it can paint the out cues
 * on top. refresh compares the match with the side, result and cue count it saw last and touches
 * only what changed. It also remembers the match's log, so that toggle_log can fill the log window
 * when it is first made; after that, refresh appends only the lines past lines_shown_.
 */
#include "qt/match_view.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "qt/game_texts.h"
#include "qt/widget_kit.h"

namespace zv::qt {
namespace {

// The board's top-left corner and the portrait column's frames in the window.
constexpr QPoint kBoardAt{112, 8};
// The top edges of the six portrait frames, indexed by slot minus one; each frame sits at x 40 and
// is 36 by 44.
constexpr std::array<int, 6> kPortraitTop{24, 128, 224, 320, 416, 512};
// Board cells are square, so column c starts at x 112 + 32 × (c − 1).
constexpr int kCell = 32;

// A line of the battle log in the language in use.
QString log_line(const LogLine& line) {
    // as_is text is taken literally and other text is translated. Each part is rendered the same
    // way, recursively, and fills the lowest-numbered %n placeholder still left, in the order of
    // the parts.
    QString out = line.as_is ? qstr(line.text) : game_text(line.text);
    for (const LogLine& part : line.parts) out = out.arg(log_line(part));
    return out;
}

QColor side_colour(int side) {
    return side == 1 ? QColor(36, 72, 200) : QColor(196, 32, 32);
}

QColor result_colour(MatchResult r) {
    if (r == MatchResult::team1) return side_colour(1);
    if (r == MatchResult::team2) return side_colour(2);
    // Any result that is neither team's win is shown in amber.
    return QColor(176, 128, 0);
}

QString face_style(QColor c) {
    return QStringLiteral(
               "QPushButton { background-color: %1; color: white; border: 2px outset %1; }"
               "QPushButton:pressed { border-style: inset; }")
        .arg(c.name());
}

// An arrow from the middle of a cell out past the edge of the board it left by.
void draw_ring_out(QPainter& p, QRect cell, Cell at) {
    QPointF dir(0, 0);
    // The edge is chosen in this order: the last shown column points right, column 1 left, row 1
    // up, and any other cell down, so a cell in both column 1 and row 1 points left.
    if (at.c == kShownColumns)
        dir = {1, 0};
    else if (at.c == 1)
        dir = {-1, 0};
    else if (at.r == 1)
        dir = {0, -1};
    else
        dir = {0, 1};
    // The shaft starts 8 pixels behind the centre and the tip lies 22 pixels beyond that, 14 past
    // the centre. side is dir turned a quarter, so the shaft is 6 pixels wide and the head is 16
    // wide and 8 long.
    const QPointF from = QRectF(cell).center() - dir * 8;
    const QPointF tip = from + dir * 22;
    const QPointF side(-dir.y(), dir.x());
    QPainterPath arrow;
    arrow.moveTo(from + side * 3);
    arrow.lineTo(tip - dir * 8 + side * 3);
    arrow.lineTo(tip - dir * 8 + side * 8);
    arrow.lineTo(tip);
    arrow.lineTo(tip - dir * 8 - side * 8);
    arrow.lineTo(tip - dir * 8 - side * 3);
    arrow.lineTo(from - side * 3);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(220, 20, 20));
    p.drawPath(arrow);
}

}  // namespace

MatchView::MatchView(QWidget* window, QPushButton* pass)
    : QWidget(window), window_(window), pass_(pass) {
    // It spans the whole window but lets presses through, so the board and panels under it still
    // get every click.
    setGeometry(window->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The banner and the log button are children of the window, not of this view, so the log
    // button still takes the clicks that this mouse-transparent view ignores.
    banner_ = make_label(window, {600, 492, 145, 40}, QString(), sans_font(15), Qt::AlignCenter,
                         Qt::white);
    banner_->setObjectName(QStringLiteral("match_banner"));
    banner_->setAutoFillBackground(true);
    QFont bold = sans_font(15);
    bold.setBold(true);
    banner_->setFont(bold);
    log_button_ = make_button(window, {600, 368, 145, 22}, game_text("Cronaca (L)"), sans_font(12));
    log_button_->setObjectName(QStringLiteral("match_log_button"));
    log_button_->setFocusPolicy(Qt::NoFocus);
    connect(log_button_, &QPushButton::clicked, this, [this] { toggle_log(); });
    // Built once the window may already be showing: children then start hidden.
    banner_->show();
    log_button_->show();
    show();
    // It is kept above the board and panels so that the cues paint over them.
    raise();
}

MatchView::~MatchView() = default;

void MatchView::refresh(const Match& m) {
    // The banner and the button change colour only when the side or the result changes: during
    // play they take the side's colour, and once the match is over, the result's colour.
    if (m.side != side_ || m.result != result_) {
        side_ = m.side;
        result_ = m.result;
        const QColor colour = m.over() ? result_colour(m.result) : side_colour(m.side);
        banner_->setText(
            m.over() ? game_text(match_text::result(m.result))
                     : game_text("Tocca alla\n%1").arg(game_text("Squadra %1").arg(m.side)));
        QPalette pal = banner_->palette();
        pal.setColor(QPalette::Window, colour);
        pal.setColor(QPalette::WindowText, Qt::white);
        banner_->setPalette(pal);
        pass_->setStyleSheet(face_style(colour));
    }
    // The cues are taken over and repainted only when their number differs from the number shown.
    if (m.cues.size() != cues_.size()) {
        cues_ = m.cues;
        update();
    }
    // While the log window exists, only the lines past those already appended are added.
    if (log_ && lines_shown_ < m.log.size()) {
        for (; lines_shown_ < m.log.size(); ++lines_shown_)
            log_->appendPlainText(log_line(m.log[lines_shown_]));
    }
    // With no window, nothing has been appended yet, so the count restarts from zero for when the
    // window opens.
    if (!log_) lines_shown_ = 0;
    log_lines_ = &m.log;
}

void MatchView::toggle_log() {
    if (!log_) {
        log_ = std::make_unique<QPlainTextEdit>();
        log_->setObjectName(QStringLiteral("match_log"));
        log_->setWindowTitle(game_text("Cronaca della battaglia"));
        log_->setReadOnly(true);
        log_->setFont(sans_font(13));
        log_->resize(320, window_->height());
        // A new window is filled with the whole log remembered by the last refresh, which leaves
        // lines_shown_ at the log's length.
        if (log_lines_)
            for (lines_shown_ = 0; lines_shown_ < log_lines_->size(); ++lines_shown_)
                log_->appendPlainText(log_line((*log_lines_)[lines_shown_]));
    }
    if (log_->isVisible()) {
        log_->hide();
        return;
    }
    const QRect frame = window_->frameGeometry();
    // The window opens 8 pixels right of the battle window's frame, level with its top.
    log_->move(frame.right() + 8, frame.top());
    log_->show();
}

void MatchView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < cues_.size(); ++i) {
        const OutCue& c = cues_[i];
        // Example: a cue in column 3, row 2 gives a 32 by 32 cell at (176, 40).
        const QRect cell(kBoardAt + QPoint(kCell * (c.cell.c - 1), kCell * (c.cell.r - 1)),
                         QSize(kCell, kCell));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(220, 20, 20), 2));
        p.drawRect(cell.adjusted(1, 1, -1, -1));
        // A dead wizard gets the frame but no arrow.
        if (!c.dead) draw_ring_out(p, cell, c.cell);
        // Slots outside 1 to 6 have no portrait, so only the board cue is drawn for them.
        if (c.slot < 1 || c.slot > 6) continue;
        // The portrait: a red frame and "FUORI" across its foot.
        const QRect portrait(40, kPortraitTop[static_cast<size_t>(c.slot - 1)], 36, 44);
        p.setPen(QPen(QColor(220, 20, 20), 2));
        p.drawRect(portrait.adjusted(1, 1, -1, -1));
        // The strip covers the frame's lowest 14 pixel rows.
        const QRect strip(portrait.left(), portrait.bottom() - 13, portrait.width(), 14);
        p.fillRect(strip, QColor(220, 20, 20));
        QFont f = sans_font(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(strip, Qt::AlignCenter, game_text("FUORI"));
    }
}

}  // namespace zv::qt
