/*
 * Builds the battle window and keeps it in step with a LivelloScreen model. The constructor adds
 * the board view, whose presses and hovers go to the pump as commands. It cuts the background
 * image into the pieces the board does not hide, then builds the six portrait slots, the status
 * panel and the clickable elements. refresh compares the new model with the last one shown and
 * touches only the widgets whose fields changed. paintEvent draws the kept background pieces,
 * sharpened again whenever the device pixel ratio changes. Bound keys become commands, and L
 * toggles the match log once a match view exists.
 */
#include "qt/livello_window.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "platform/version.h"
#include "qt/accessibility.h"
#include "qt/game_texts.h"
#include "qt/key_name.h"
#include "qt/pointer_file.h"
#include "qt/sharp_image.h"
#include "qt/sheet_loader.h"
#include "qt/widget_kit.h"
#include "screens/keys.h"

namespace zv::qt {
namespace {

const QColor kPanelBlue(192, 192, 255);

// The top edge of each of the six portrait slots in the left column.
constexpr std::array<int, 6> kSlotTop{16, 120, 216, 312, 408, 504};

// The status panel's bars fill on a dark track: hit points in red, mana in blue.
const char* kBarStyle =
    "QProgressBar { border: 1px solid #5a5a6e; background: #1c1c24; }"
    "QProgressBar#Hpbar::chunk { background: #dc3c32; }"
    "QProgressBar#MpBar::chunk { background: #3c82f0; }";

// "Passa turno": a flat face in its own colour inside a raised frame that
// sinks while the button is held down.
const char* kPassFaceStyle =
    "QPushButton { background-color: rgb(128, 128, 255); color: black;"
    " border: 2px outset rgb(128, 128, 255); }"
    "QPushButton:pressed { border-style: inset; }";

QColor to_qcolor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The maximum is rounded and clamped to at least 1. A max of 99.6 gives a range of 0..100, and a
// max of 0 or below gives 0..1.
void set_bar(QProgressBar* bar, const ProgressBar& model) {
    const int max = static_cast<int>(std::lround(std::max(model.max, 0.0)));
    // A range of 0..0 would make the bar a busy indicator; an empty bar of 1 looks the same.
    bar->setRange(0, std::max(max, 1));
    bar->setValue(static_cast<int>(std::lround(model.shown())));
}

}  // namespace

LivelloWindow::LivelloWindow(Pump& pump, const RasterPlatform& raster)
    : ScreenWindow(pump, Window::Livello) {
    setObjectName(QStringLiteral("Livello"));
    make_fixed_window(this, QStringLiteral("Zorvalis - DEMO  -  V%1").arg(qstr(kVersion)),
                      kLivelloSize, true);
    // paintEvent fills the whole rectangle itself, so Qt can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keys reach the window even when no button holds the focus.
    setFocusPolicy(Qt::StrongFocus);

    board_ = new BoardView(raster, this);
    board_->setObjectName(QStringLiteral("P"));
    board_->setAccessibleName(QCoreApplication::translate("help", "Campo di battaglia"));
    board_->move(112, 8);
    board_->on_press = [this](double x, double y, bool right) {
        pump_.submit(Command::press(x, y, right));
    };
    board_->on_move = [this](double x, double y) { pump_.submit(Command::hover(x, y)); };
    board_->on_painted = [this] { stats_.board_painted(); };
    // Under the opaque board the background never shows: only the rest is kept,
    // a byte a pixel where its few colours allow.
    const QImage background =
        with_palette(screen_image(QStringLiteral("sfondo_livello"), kLivelloSize));
    // The pieces start and end on whole runs, and so on whole screen pixels at
    // every scale; they reach a little under the board.
    for (const QRect& part :
         QRegion(background.rect()).subtracted(within_whole_runs(board_->geometry())))
        background_.emplace_back(part.topLeft(), background.copy(part));

    build_portrait_column(raster);
    build_status_panel(raster);
    build_elements();
}

// In each slot a coloured box holds the portrait surface 8 pixels in, with the name below it. For
// slot 2 at top 216, the portrait sits at (40, 224) and the name at y 272. Slot 0's name label is
// 33 pixels tall and the others are 25.
void LivelloWindow::build_portrait_column(const RasterPlatform& raster) {
    for (int k = 0; k < 6; ++k) {
        const int top = kSlotTop[k];
        Shape1_[k] = new ColourBox(Qt::red, {32, top, 49, 57}, this);
        Shape1_[k]->setObjectName(QStringLiteral("Shape1_%1").arg(k + 1));
        magoz_[k] = new SurfaceView(raster, magoz(k), true, this);
        magoz_[k]->setObjectName(QStringLiteral("magoz%1").arg(k));
        magoz_[k]->move(40, top + 8);
        nome_[k] =
            make_label(this, {-8, top + 56, 129, k == 0 ? 33 : 25}, QStringLiteral("Salvorn"),
                       comic_font(19), Qt::AlignHCenter, Qt::white);
        nome_[k]->setObjectName(QStringLiteral("nome%1").arg(k));
    }
}

// The panel sits at (608, 8), and every child below is placed relative to it. The labels show
// placeholder texts until the first refresh.
void LivelloWindow::build_status_panel(const RasterPlatform& raster) {
    auto* panel = new QWidget(this);
    panel->setGeometry(608, 8, 129, 201);
    paint_background(panel, Qt::black);

    icona_ = new SurfaceView(raster, Surface::icona, true, panel);
    icona_->setObjectName(QStringLiteral("icona"));
    icona_->move(48, 0);

    const QFont small = sans_font(11);
    auto label = [&](const char* name, QRect place, const char* text, const QFont& font,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        QLabel* l = make_label(panel, place, QString::fromUtf8(text), font, align, Qt::white);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    Label5_ = label("Label5", {0, 32, 129, 41}, "Salvorn", comic_font(27), Qt::AlignHCenter);
    label_tipo_mago_ = label("label_tipo_mago", {0, 72, 129, 25}, "Mago del fuoco", comic_font(16),
                             Qt::AlignHCenter);

    // Each panel icon takes its tooltip, its accessible name and its description from the same
    // translated tooltip.
    for (const PanelIcon& icon : panel_icons()) {
        const QRect place(icon.place.x, icon.place.y, icon.place.w, icon.place.h);
        auto* b = new PictureButton(screen_picture(qstr(icon.name), place.size()), place, panel);
        b->setObjectName(qstr(icon.name));
        const QString tooltip = game_text(icon.tooltip);
        b->setToolTip(wrap_words(tooltip.toStdString()));
        b->setAccessibleName(accessible_name(tooltip, qstr(icon.name)));
        b->setAccessibleDescription(tooltip);
    }

    // The style sheet's #Hpbar and #MpBar selectors pick the chunk colour by the object name set
    // here.
    auto bar = [&](const char* name, int y) {
        auto* b = new QProgressBar(panel);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(40, y, 73, 9);
        b->setTextVisible(false);
        b->setStyleSheet(QString::fromUtf8(kBarStyle));
        return b;
    };
    Hpbar_ = bar("Hpbar", 104);
    MpBar_ = bar("MpBar", 136);

    // The slash labels are not kept, because refresh never changes them.
    Label6_ = label("Label6", {40, 112, 32, 13}, "100", small);
    label("Label11", {72, 112, 16, 13}, "/", small);
    Label8_ = label("Label8", {88, 112, 33, 13}, "100", small);
    Label1_ = label("Label1", {40, 144, 32, 13}, "100", small);
    label("Label3", {72, 144, 16, 13}, "/", small);
    Label4_ = label("Label4", {88, 144, 33, 13}, "100", small);
    label_difesa_fisica_ = label("label_difesa_fisica", {40, 176, 24, 13}, "5", small);
    label_difesa_magica_ = label("label_difesa_magica", {104, 176, 25, 13}, "5", small);
}

// A captioned element becomes the pass button, stored in pass_, and the last such element is the
// one kept. Every other element becomes a picture button. Buttons for elements with an index of 0
// or more are stored in magia_, so refresh can move them.
void LivelloWindow::build_elements() {
    // The lavender grounds of the action panel and of the spell row.
    new ColourBox(kPanelBlue, {600, 216, 145, 89}, this);
    new ColourBox(kPanelBlue, {600, 312, 145, 49}, this);
    const QCursor hand = hand_pointer();
    for (const Element& e : elements()) {
        if (e.screen != Window::Livello) continue;
        if (!e.caption.empty()) {
            pass_ = element_button(e, this, sans_font(21));
            pass_->setStyleSheet(QString::fromUtf8(kPassFaceStyle));
            continue;
        }
        // A picture is drawn from its element's name; a spell icon's from magia_I.
        const QString picture =
            e.index < 0 ? qstr(e.name) : QStringLiteral("magia_%1").arg(e.index);
        auto* b = new PictureButton(screen_picture(picture, {e.place.w, e.place.h}),
                                    element_place(e), this);
        b->setObjectName(element_object_name(e));
        const QString tooltip = e.tooltip.empty() ? QString() : game_text(e.tooltip);
        if (!tooltip.isEmpty()) b->setToolTip(wrap_words(tooltip.toStdString()));
        b->setAccessibleName(accessible_name(tooltip, picture));
        b->setAccessibleDescription(tooltip);
        b->setCursor(hand);
        // The element is captured by reference, so its entry in elements() must stay in place
        // while the button exists.
        b->on_click = [this, &e] { pump_.click(e); };
        if (e.index >= 0) magia_[e.index] = b;
    }
}

void LivelloWindow::refresh(const LivelloScreen& s) {
    // An identical model returns at once. On the first refresh nothing has been shown yet, so
    // every field counts as changed and every widget is written.
    if (shown_ == s) return;
    const LivelloScreen* was = shown_ ? &*shown_ : nullptr;
    // The check takes a pointer to a member. It is true when no model was shown before or when
    // that field differs.
    auto changed = [was, &s](auto field) { return !was || !(was->*field == s.*field); };
    const std::array<std::pair<std::string LivelloScreen::*, QLabel*>, 8> captions{{
        {&LivelloScreen::Label1, Label1_},
        {&LivelloScreen::Label4, Label4_},
        {&LivelloScreen::Label5, Label5_},
        {&LivelloScreen::Label6, Label6_},
        {&LivelloScreen::Label8, Label8_},
        {&LivelloScreen::label_tipo_mago, label_tipo_mago_},
        {&LivelloScreen::label_difesa_fisica, label_difesa_fisica_},
        {&LivelloScreen::label_difesa_magica, label_difesa_magica_},
    }};
    for (const auto& [field, label] : captions)
        if (changed(field))
            set_text(label, field == &LivelloScreen::label_tipo_mago ? game_text(s.*field)
                                                                     : qstr(s.*field));
    if (changed(&LivelloScreen::Hpbar)) set_bar(Hpbar_, s.Hpbar);
    if (changed(&LivelloScreen::MpBar)) set_bar(MpBar_, s.MpBar);
    // All spell icons are moved and shown or hidden together whenever any of the three arrays
    // changes.
    if (changed(&LivelloScreen::magia_left) || changed(&LivelloScreen::magia_top) ||
        changed(&LivelloScreen::magia_visible))
        for (int i = 0; i < kSpellIcons; ++i) {
            magia_[i]->move(s.magia_left[i], s.magia_top[i]);
            magia_[i]->setVisible(s.magia_visible[i]);
        }
    for (int k = 0; k < 6; ++k) {
        if (!was || was->nome[k] != s.nome[k]) set_text(nome_[k], qstr(s.nome[k]));
        if (!was || was->Shape1_fill[k] != s.Shape1_fill[k] ||
            was->Shape1_border[k] != s.Shape1_border[k])
            Shape1_[k]->set_colours(to_qcolor(s.Shape1_fill[k]), to_qcolor(s.Shape1_border[k]));
    }
    // This copy is what the next refresh compares against.
    shown_ = s;
}

void LivelloWindow::refresh_match(const Match& m) {
    if (!m.on) return;
    // The match view is made on the first refresh with a match on and wraps the pass button. A
    // later refresh with the match off leaves it as it is.
    if (!match_) match_ = new MatchView(this, pass_);
    match_->refresh(m);
}

// Portrait surfaces map to slots by their offset from magoz0, so magoz0 + 2 updates slot 2.
void LivelloWindow::show_surface(Surface s) {
    if (s == Surface::P)
        board_->show_changes();
    else if (s == Surface::icona)
        icona_->show_changes();
    else
        magoz_[static_cast<int>(s) - static_cast<int>(Surface::magoz0)]->show_changes();
}

void LivelloWindow::keyPressEvent(QKeyEvent* event) {
    const std::optional<std::string> name = game_key_name(*event);
    // A binding wins over the log toggle, so a bound L becomes a command. Keys that are neither go
    // to the base class.
    if (name && find_key_binding(*name))
        pump_.submit(Command::key(*name));
    else if (name == "L" && match_)
        match_->toggle_log();
    else
        ScreenWindow::keyPressEvent(event);
}

void LivelloWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The plain fill covers whatever the background pieces leave uncovered.
    painter.fillRect(rect(), QColor(192, 192, 255));
    // The scale may change while the game runs (full screen).
    if (background_ratio_ != devicePixelRatioF()) {
        background_ratio_ = devicePixelRatioF();
        sharp_background_.clear();
        for (const auto& [at, part] : background_)
            sharp_background_.emplace_back(at, sharp_picture(part, background_ratio_));
    }
    for (const auto& [at, part] : sharp_background_) painter.drawImage(at, part);
}

}  // namespace zv::qt
