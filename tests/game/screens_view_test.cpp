/*
 * Tests the Qt screens over a recording platform: window captions and fixed sizes, panel labels
 * and bars, every game element as a named clickable widget, grabbed battle pictures, party and
 * start-menu buttons, closing, the pump clock, double-clicks and tooltip wrapping. The usual
 * pattern is to change the battle screen model through model(), call screens.refresh() to push it
 * into the widgets, then find widgets by object name and read them back. Clicks go through the
 * session, so game state and widgets are checked together. The last clock test builds its own
 * QtPlatform, because it needs a real modal box.
 */
#include "qt/screens_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/colour_box.h"
#include "qt/picture_button.h"
#include "qt/qt_platform.h"
#include "qt/sheet_loader.h"
#include "qt/widget_kit.h"
#include "screens/elements.h"
#include "support/recording_platform.h"

namespace zv::qt {
namespace {

class ScreensTest : public ::testing::Test {
  protected:
    // The session must be started before refresh, because refresh copies the model the start fills
    // into the widgets.
    ScreensTest() {
        session.start(7);
        screens.refresh();
    }

    // Looks a widget up by object name under the given window. A miss records a failure naming the
    // widget and hands the caller a null pointer.
    template <class W>
    W* child(Window w, const char* name) {
        W* found = screens.window(w)->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(Window w, const char* name) { return child<QLabel>(w, name)->text(); }
    LivelloScreen& model() { return program.battle.screen; }

    // Members are built in declaration order: the raster first, then the session over it, then the
    // reference to its program, and the screens last.
    test::RecordingPlatform raster;
    Session session{raster};
    Program& program = session.program();
    Screens screens{session, raster};
};

TEST_F(ScreensTest, WindowsCarryTheirCaptionsAndOnlyTheBattleIsShown) {
    const struct {
        Window w;
        const char* caption;
        QSize size;
        bool shown;
    } cases[] = {
        {Window::Livello, "Zorvalis - DEMO  -  V0.51", {750, 592}, true},
        {Window::Startmenu, "-= Zorvalis =-  Demo v0.51", {218, 317}, false},
        {Window::gruppo, "Formazione gruppo", {639, 599}, false},
        {Window::grafica, "Se Mi Vedi è un BUG!", {}, false},
    };
    // The grafica window has an invalid empty size, so its size checks are skipped and only its
    // caption and visibility are compared.
    for (const auto& c : cases) {
        QWidget* win = screens.window(c.w);
        EXPECT_EQ(win->windowTitle().toStdString(), c.caption);
        if (c.size.isValid()) {
            EXPECT_EQ(win->size(), c.size) << c.caption;
            // Equal minimum and maximum sizes mean the window cannot be resized.
            EXPECT_EQ(win->minimumSize(), win->maximumSize()) << c.caption;
        }
        EXPECT_EQ(win->isVisible(), c.shown) << c.caption;
    }
}

TEST_F(ScreensTest, RefreshShowsThePanelModel) {
    model().Label5 = "Morgana";
    model().label_tipo_mago = "Mago della terra";
    model().Label6 = "-3";
    model().Label8 = "120";
    model().Label1 = "35";
    model().Label4 = "90";
    model().label_difesa_fisica = "12";
    model().label_difesa_magica = "7";
    // The bar takes 120 as its maximum and -3 as its value. Label6 still shows the raw "-3" text.
    model().Hpbar = {120, -3};
    model().MpBar = {90, 35};
    screens.refresh();

    const struct {
        const char* label;
        const char* text;
    } labels[] = {{"Label5", "Morgana"},
                  {"label_tipo_mago", "Mago della terra"},
                  {"Label6", "-3"},
                  {"Label8", "120"},
                  {"Label1", "35"},
                  {"Label4", "90"},
                  {"label_difesa_fisica", "12"},
                  {"label_difesa_magica", "7"}};
    for (const auto& l : labels)
        EXPECT_EQ(text(Window::Livello, l.label).toStdString(), l.text) << l.label;

    auto* hp = child<QProgressBar>(Window::Livello, "Hpbar");
    EXPECT_EQ(hp->maximum(), 120);
    EXPECT_EQ(hp->value(), 0);  // a negative value shows as an empty bar
    auto* mp = child<QProgressBar>(Window::Livello, "MpBar");
    EXPECT_EQ(mp->maximum(), 90);
    EXPECT_EQ(mp->value(), 35);
}

// The bars fill with a bright colour on a dark track, so the filled part is
// what catches the eye: hit points red, mana blue. Half full, the left end is
// filled and the right end is track.
TEST_F(ScreensTest, BarsFillBrightOnADarkTrack) {
    model().Hpbar = {100, 50};
    model().MpBar = {100, 50};
    screens.refresh();
    const QImage shot = screens.grab_livello();
    // Bars at (608 + 40, 8 + 104) and (608 + 40, 8 + 136), 73 x 9.
    const QRgb hp = shot.pixel(652, 116);
    const QRgb mp = shot.pixel(652, 148);
    // "Red" means the red channel is more than twice the blue and above 150. Mana uses the mirror
    // test.
    EXPECT_GT(qRed(hp), 2 * qBlue(hp)) << "hit points fill red";
    EXPECT_GT(qRed(hp), 150);
    EXPECT_GT(qBlue(mp), 2 * qRed(mp)) << "mana fills blue";
    EXPECT_GT(qBlue(mp), 150);
    for (const int y : {116, 148}) {
        const QRgb track = shot.pixel(716, y);
        EXPECT_LT(qGray(track), 60) << "the empty part is dark, at y " << y;
    }
}

TEST_F(ScreensTest, EveryElementIsAWidgetOfItsWindowThatClicksIt) {
    // Every spell icon is made visible so each one is shown while it is checked and clicked.
    for (int i = 0; i < 12; ++i) model().magia_visible[i] = true;
    screens.refresh();
    const Element* clicked = nullptr;
    // The watcher keeps the element of the last command the session received, whatever its source.
    session.watch([&](const Command& c, Source) { clicked = c.element; });
    for (const Element& e : elements()) {
        const QByteArray name = element_object_name(e).toUtf8();
        auto* widget = child<QWidget>(e.screen, name.constData());
        ASSERT_NE(widget, nullptr);
        // An element with no tooltip must have none. Any other tooltip is wrapped by wrap_words at
        // its default width.
        EXPECT_EQ(widget->toolTip(), e.tooltip.empty() ? QString() : wrap_words(e.tooltip))
            << name.constData();
        // The spell icons are moved into their row by the game.
        if (e.name != "magia") {
            // mapTo turns the widget's origin into window coordinates, so nested widgets compare
            // against element_place, which is relative to the window.
            EXPECT_EQ(QRect(widget->mapTo(screens.window(e.screen), QPoint()), widget->size()),
                      element_place(e))
                << name.constData();
        }
        // Clearing before each click means a click that sends no command fails, instead of
        // matching the previous element.
        clicked = nullptr;
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_EQ(clicked, &e) << name.constData();
    }
}

TEST_F(ScreensTest, SpellIconsFollowTheirVisibilityAndPlaces) {
    // Only icons 6, 7 and 8 are visible.
    for (int i = 0; i < 12; ++i) model().magia_visible[i] = (i >= 6 && i <= 8);
    model().magia_left[7] = 656;
    model().magia_top[7] = 320;
    screens.refresh();
    for (int i = 0; i < 12; ++i) {
        const QByteArray name = "magia" + QByteArray::number(i);
        auto* icon = child<QWidget>(Window::Livello, name.constData());
        // isVisibleTo judges visibility relative to the battle window, regardless of whether that
        // window is on screen.
        EXPECT_EQ(icon->isVisibleTo(screens.livello()), i >= 6 && i <= 8) << i;
    }
    // Icon 7 moves to the model's left and top and keeps its 32 by 32 size.
    EXPECT_EQ(child<QWidget>(Window::Livello, "magia7")->geometry(), QRect(656, 320, 32, 32));
}

TEST_F(ScreensTest, PortraitColumnShowsNamesAndTeamColours) {
    model().nome[4] = "Kelmor";
    model().Shape1_fill[4] = Rgb{0, 0, 255};
    model().Shape1_border[4] = Rgb{0, 0, 255};
    screens.refresh();
    EXPECT_EQ(text(Window::Livello, "nome4"), QStringLiteral("Kelmor"));
    // Portrait frames are named one above the model index, so entry 4 is Shape1_5.
    auto* frame = child<ColourBox>(Window::Livello, "Shape1_5");
    EXPECT_EQ(frame->fill(), QColor(0, 0, 255));
    EXPECT_EQ(frame->border(), QColor(0, 0, 255));
    EXPECT_EQ(frame->geometry(), QRect(32, 408, 49, 57));
}

// The grabbed window shows each surface at its place: the board at (112, 8),
// the panel portrait inside its border at (608 + 48 + 1, 8 + 1), the first
// column portrait at (40 + 1, 24 + 1).
TEST_F(ScreensTest, GrabShowsTheSurfacesAtTheirPlaces) {
    // The box shows as an outline. Its opposite corners (0, 0) and (480, 575) land at (112, 8) and
    // (592, 583), while (113, 9) just inside stays black.
    raster.box(Surface::P, {0, 0}, {480, 575}, Rgb{255, 0, 0});
    raster.box(Surface::icona, {0, 0}, {31, 39}, Rgb{0, 255, 0});
    raster.box(Surface::magoz0, {0, 0}, {31, 39}, Rgb{255, 255, 0});
    const QImage shot = screens.grab_livello();
    ASSERT_EQ(shot.size(), QSize(750, 592));
    const struct {
        QPoint at;
        QRgb colour;
    } pixels[] = {
        {{112, 8}, qRgb(255, 0, 0)},   {{592, 583}, qRgb(255, 0, 0)}, {{113, 9}, qRgb(0, 0, 0)},
        {{657, 9}, qRgb(0, 255, 0)},   {{688, 48}, qRgb(0, 255, 0)},  {{656, 8}, qRgb(0, 0, 0)},
        {{41, 25}, qRgb(255, 255, 0)}, {{700, 200}, qRgb(0, 0, 0)},
    };
    // Only the RGB bits are compared, so alpha never matters.
    for (const auto& p : pixels)
        EXPECT_EQ(shot.pixel(p.at) & 0xFFFFFFu, p.colour & 0xFFFFFFu)
            << p.at.x() << "," << p.at.y();
}

// A cleared board reads black wherever nothing was drawn since, even though
// the raster platform writes that black only when the picture is read.
TEST_F(ScreensTest, GrabAfterAClearShowsBlackWhereNothingWasDrawn) {
    raster.box(Surface::P, {0, 0}, {480, 575}, Rgb{255, 0, 0});
    // Red at (592, 300) must show first, so that black there later proves the clear reached the
    // picture.
    ASSERT_EQ(screens.grab_livello().pixel(592, 300) & 0xFFFFFFu, 0xFF0000u);
    raster.clear(Surface::P);
    raster.box(Surface::P, {0, 0}, {31, 31}, Rgb{0, 255, 0});
    // The grab itself must write the pending black, because nothing else reads the board after the
    // clear.
    const QImage shot = screens.grab_livello();
    EXPECT_EQ(shot.pixel(112, 8) & 0xFFFFFFu, 0x00FF00u);
    for (const QPoint at : {QPoint(592, 300), QPoint(112 + 40, 8 + 40), QPoint(400, 500)})
        EXPECT_EQ(shot.pixel(at) & 0xFFFFFFu, 0u) << at.x() << "," << at.y();
}

TEST_F(ScreensTest, PartyScreenButtonsRunTheGameAndShowTheResult) {
    QTest::mouseClick(child<QPushButton>(Window::gruppo, "StatPiu0"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(Window::gruppo, "StatPiu0"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(Window::gruppo, "StatPiu3"), Qt::LeftButton);
    // Each label is read right after its click, so the screens refresh after every party button.
    EXPECT_EQ(text(Window::gruppo, "StatV0"), QStringLiteral("3"));
    EXPECT_EQ(text(Window::gruppo, "StatV3"), QStringLiteral("2"));
    EXPECT_EQ(text(Window::gruppo, "PuntiLabel"), QStringLiteral("7"));
    EXPECT_EQ(text(Window::gruppo, "lab_hp"), QStringLiteral("120"));
    // One minus click takes back one of the two plus clicks on stat 0.
    QTest::mouseClick(child<QPushButton>(Window::gruppo, "StatMeno0"), Qt::LeftButton);
    EXPECT_EQ(text(Window::gruppo, "StatV0"), QStringLiteral("2"));

    auto* name = child<QLineEdit>(Window::gruppo, "Text1");
    EXPECT_EQ(name->text(), QStringLiteral("Mago 1"));
    // Selecting all first makes the typed name replace "Mago 1" instead of being appended to it.
    name->selectAll();
    QTest::keyClicks(name, "Morgana");
    // Command4 commits the form to membri[1], the member whose name the box showed.
    QTest::mouseClick(child<QPushButton>(Window::gruppo, "Command4"), Qt::LeftButton);
    EXPECT_EQ(program.gruppo.membri[1].nome, "Morgana");
    EXPECT_EQ(program.gruppo.membri[1].corpo, 2);
}

TEST_F(ScreensTest, StartMenuGiocaKeepsTheBattleShownAndHidesTheMenu) {
    // The model is changed before the click, so seeing "Changed" afterwards proves a refresh
    // followed the click.
    program.battle.screen.Label5 = "Changed";
    QTest::mouseClick(child<QPushButton>(Window::Startmenu, "Command3"), Qt::LeftButton);
    EXPECT_TRUE(screens.livello()->isVisible());
    EXPECT_FALSE(screens.window(Window::Startmenu)->isVisible());
    // The click was followed by a refresh.
    EXPECT_EQ(text(Window::Livello, "Label5"), QStringLiteral("Changed"));
}

TEST_F(ScreensTest, ClosingAnyWindowEndsTheProgramAndHidesEveryWindow) {
    // Closing only the party window must still hide all four windows and end the program.
    screens.window(Window::gruppo)->close();
    EXPECT_TRUE(program.ended());
    for (Window w : {Window::Livello, Window::Startmenu, Window::gruppo, Window::grafica})
        EXPECT_FALSE(screens.window(w)->isVisible());
}

TEST_F(ScreensTest, PumpMovesTheClockAndRepaintsTheBoard) {
    screens.pump().start();
    // qWaitFor keeps the event loop turning for up to 5000 ms until the battle clock reaches 50.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.battle.timers.now() >= 50; }, 5000));
    EXPECT_EQ(program.state(Window::grafica), WindowState::Hidden);  // the first frame ran
}

TEST_F(ScreensTest, PassaTurnoWearsItsFaceColour) {
    const QImage shot = screens.grab_livello();
    // The button covers (600, 536) to (744, 584); its face lies inside a
    // two-pixel frame, its caption in the middle.
    for (QPoint p : {QPoint(603, 539), QPoint(741, 539), QPoint(603, 581), QPoint(741, 581),
                     QPoint(610, 560), QPoint(672, 540)})
        EXPECT_EQ(shot.pixel(p) & 0xFFFFFFu, qRgb(128, 128, 255) & 0xFFFFFFu)
            << p.x() << "," << p.y();
    // The frame is not the face.
    EXPECT_NE(shot.pixel(600, 536) & 0xFFFFFFu, qRgb(128, 128, 255) & 0xFFFFFFu);
}

// Wherever no widget lies over it, the battle window shows its background
// picture pixel for pixel, however the window keeps it in memory.
TEST_F(ScreensTest, BackgroundShowsThePictureWhereNothingCoversIt) {
    // Even icons are shown and odd ones hidden, so the hidden icons' places count as bare
    // background.
    for (int i = 0; i < 12; ++i) model().magia_visible[i] = i % 2 == 0;
    screens.refresh();
    QWidget* window = screens.livello();
    // The bare region is the whole window minus the rectangle of every direct child visible in it.
    QRegion bare(window->rect());
    for (const QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(window)) bare -= w->geometry();
    const QImage picture = read_png(QStringLiteral(":/screens/sfondo_livello.png"))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), window->size());
    const QImage shot = screens.grab_livello().convertToFormat(QImage::Format_RGB32);
    int checked = 0;
    for (const QRect& r : bare)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x, ++checked)
                ASSERT_EQ(shot.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    // The margins around the board and the panels, and the hidden spell icons' places.
    EXPECT_GT(checked, 20000);
}

// Sends a button press, release or double-click to a widget at its middle.
void mouse(QWidget* w, QEvent::Type type) {
    // The event lands at the widget's middle. A release holds no buttons, while a press or
    // double-click holds the left one.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // sendEvent delivers the event synchronously, so the game has reacted before mouse returns.
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The events of a double-click, with and without a second press ahead of the
// double-click event (platforms differ).
const std::vector<std::vector<QEvent::Type>> kDoubleClicks{
    {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
    {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
     QEvent::MouseButtonRelease},
};

TEST_F(ScreensTest, ADoubleClickOnAPictureActsOnce) {
    for (const auto& events : kDoubleClicks) {
        mago& w = program.battle.current();
        // MV and turno_fatto are reset on each pass, so both event sequences start from MV 4 and
        // must end at 5.
        w.MV = 4;
        w.turno_fatto = false;
        for (QEvent::Type e : events) mouse(child<PictureButton>(Window::Livello, "Picture7"), e);
        EXPECT_EQ(w.MV, 5) << events.size();  // "Scatto" once

        auto* icon = child<PictureButton>(Window::Livello, "magia0");
        int casts = 0;
        // on_click is wrapped to count calls and restored afterwards, so the icon keeps casting
        // for later passes.
        const auto cast = icon->on_click;
        icon->on_click = [&] {
            ++casts;
            cast();
        };
        for (QEvent::Type e : events) mouse(icon, e);
        icon->on_click = cast;
        EXPECT_EQ(casts, 1) << events.size();
    }
}

TEST_F(ScreensTest, PassaTurnoTakesEveryPressOfADoubleClick) {
    for (const auto& events : kDoubleClicks) {
        const double before = program.battle.turno;
        for (QEvent::Type e : events) mouse(child<QPushButton>(Window::Livello, "Command1"), e);
        // In both sequences the turn moves on by exactly two, once per click the button completes.
        EXPECT_EQ(program.battle.turno, before + 2) << events.size();
    }
}

TEST(WrapWords, BreaksAtSpacesKeepingEveryWord) {
    const struct {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"", 10, ""},
        {"short", 10, "short"},
        {"one two three", 7, "one two\nthree"},
        {"one two three", 8, "one two\nthree"},
        {"aa    bb cc", 7, "aa\nbb cc"},
        {" lead and trail  ", 9, " lead and\ntrail"},
        {"a verylongword b", 5, "a\nverylongword\nb"},
        {"Pietra magica : 10 Mp    12-17", 60, "Pietra magica : 10 Mp    12-17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrap_words(c.text, c.width).toStdString(), c.wrapped) << c.text;
}

TEST_F(ScreensTest, TooltipsWrapAtAReadableWidth) {
    int wrapped = 0;
    for (Window win : {Window::Livello, Window::gruppo})
        for (const QWidget* w : screens.window(win)->findChildren<QWidget*>()) {
            const QString tip = w->toolTip();
            if (tip.isEmpty()) continue;
            const QStringList lines = tip.split(u'\n');
            if (lines.size() > 1) ++wrapped;
            // Lines are measured in characters: no line of any tooltip on the battle or party
            // window may exceed 60.
            for (const QString& line : lines) EXPECT_LE(line.size(), 60) << line.toStdString();
        }
    // At least ten wrapped tooltips show that the long ones are wrapped, not merely short.
    EXPECT_GE(wrapped, 10);
}

TEST(PumpClock, StandsStillWhileAMessageBoxIsOpen) {
    QtPlatform platform;
    Session session(platform);
    Screens screens(session, platform);
    // This test attaches after building the screens, as the fixture above does, because the box
    // must come from the real platform.
    platform.attach(screens);
    const Program& program = session.program();
    session.start(7);
    screens.pump().start();
    // Waiting for the clock to pass 50 ensures the pump is running before the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.battle.timers.now() >= 50; }, 5000));
    // "Meditazione" with full mana: the box, answered after 400 ms.
    auto* button = screens.livello()->findChild<PictureButton*>(QStringLiteral("Picture4"));
    ASSERT_NE(button, nullptr);
    bool answered = false;
    // This timer fires 400 ms in, inside the box's modal loop, and closes whatever modal widget is
    // open.
    QTimer::singleShot(400, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
            answered = true;
        }
    });
    const int64_t before = screens.pump().now();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(answered);
    const int64_t after_box = screens.pump().now();
    // The pump clock moved less than 100 across a box that stayed open for 400 ms, so it stood
    // still meanwhile.
    EXPECT_LT(after_box - before, 100);
    // The clock resumes where it stopped, with no burst of missed ticks.
    QTest::qWait(20);
    // Twenty milliseconds later the battle clock is still under 200 past the stop. The 400 ms
    // spent in the box were not replayed as ticks.
    EXPECT_LT(program.battle.timers.now(), after_box + 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.battle.timers.now() > after_box; }, 5000));
}

}  // namespace
}  // namespace zv::qt
