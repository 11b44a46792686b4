/*
 * Tests the Qt platform layer in three areas: pointer pictures read from the asset folder, the
 * battle window's cursor as the game switches pointers, and the message box that blocks until it
 * is answered. The fixture builds the platform, a session over it and the screens, then attaches
 * the screens to the platform. Message tests arm an Answer before calling message_box. Its
 * zero-delay timer can only fire inside the box's own modal loop, so it sees the open box, records
 * it and clicks its first button, which lets message_box return.
 */
#include "qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "qt/after_start.h"
#include "qt/asset_path.h"
#include "qt/pointer_file.h"
#include "qt/screens_view.h"

namespace zv::qt {
namespace {

// The hand pointer stands for the whole Mouse folder. Tests that need real pictures skip when it
// is absent instead of failing.
bool have_pointer_files() {
    return QFile::exists(QString::fromStdString(asset_path("\\Mouse\\Hand.ico").string()));
}

TEST(PointerFile, EachPointerHasTheHotSpotOfItsPicture) {
    if (!have_pointer_files()) GTEST_SKIP() << "no Mouse folder beside the tests";
    const struct {
        const char* literal;
        QPoint hot;
    } cases[] = {{"\\Mouse\\Hand.ico", {8, 0}}, {"\\Mouse\\spadaAttacco3.ico", {0, 0}}};
    for (const auto& c : cases) {
        const auto cursor = load_pointer_file(c.literal);
        ASSERT_TRUE(cursor) << c.literal;
        EXPECT_EQ(cursor->hotSpot(), c.hot) << c.literal;
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32)) << c.literal;
    }
    // A file that cannot be read yields an empty result, not a fallback cursor.
    EXPECT_FALSE(load_pointer_file("\\Mouse\\missing.ico"));
}

class QtPlatformTest : public ::testing::Test {
  protected:
    // The body runs after all three members exist. They are built in declaration order, so the
    // session and the screens both receive a constructed platform before attach links the screens
    // back to it.
    QtPlatformTest() { platform.attach(screens); }

    QtPlatform platform;
    Session session{platform};
    Screens screens{session, platform};
};

TEST_F(QtPlatformTest, BattleWindowPointerFollowsTheGame) {
    QWidget* window = screens.livello();
    // This part needs no files, so it runs before the skip below.
    platform.load_pointer("\\Mouse\\missing.ico");
    platform.use_pointer(PointerKind::Custom);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);  // an unreadable file leaves the arrow

    if (!have_pointer_files()) GTEST_SKIP() << "no Mouse folder beside the tests";
    platform.load_pointer("\\Mouse\\spadaAttacco3.ico");
    platform.use_pointer(PointerKind::Custom);
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->cursor().hotSpot(), QPoint(0, 0));
    // Switching back to Custom needs no new load_pointer call, so the loaded cursor is kept across
    // the switch to Default.
    platform.use_pointer(PointerKind::Default);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    platform.use_pointer(PointerKind::Custom);
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
}

// Answers the box that the next message opens, noting what it shows.
struct Answer {
    // QPointer turns null if the box is destroyed, which lets the test tell whether the box
    // outlived its answer.
    QPointer<QMessageBox> box;
    QString title, text, button;
    int buttons = 0;
    bool modal = false;

    void on_next_message() {
        // A delay of 0 runs the lambda at the next pass of the event loop. The first such pass
        // happens inside the modal box that message_box opens.
        QTimer::singleShot(0, [this] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            const QList<QAbstractButton*> all = shown->buttons();
            ASSERT_FALSE(all.isEmpty());
            box = shown;
            title = shown->windowTitle();
            text = shown->text();
            buttons = static_cast<int>(all.size());
            button = all.front()->text();
            modal = shown->isModal();
            // Clicking the only button closes the box and ends its modal loop, so the pending
            // message_box call returns.
            all.front()->click();
        });
    }
};

TEST_F(QtPlatformTest, MessageBoxWaitsForOkAndCarriesTheGameTitle) {
    Answer first, second;
    first.on_next_message();
    platform.message_box("Sei gia' al max del mana!!!");
    EXPECT_EQ(first.title, QStringLiteral("Zorvalis"));
    EXPECT_EQ(first.text, QStringLiteral("Sei gia' al max del mana!!!"));
    EXPECT_EQ(first.buttons, 1);
    EXPECT_EQ(first.button, QStringLiteral("OK"));
    EXPECT_TRUE(first.modal);

    second.on_next_message();
    platform.message_box("Non hai abbastanza mana!!!");
    EXPECT_EQ(second.text, QStringLiteral("Non hai abbastanza mana!!!"));
    EXPECT_EQ(second.buttons, 1);
    // The first box is still alive and equals the second, so an answered box is reused rather than
    // rebuilt.
    ASSERT_TRUE(first.box) << "one box serves every message";
    EXPECT_EQ(second.box, first.box);
}

// A battle without a message never builds the box, not even once start-up's
// deferred work has run; the first message builds it over the battle window.
TEST_F(QtPlatformTest, MessageBoxIsBuiltForTheFirstMessage) {
    QWidget* window = screens.livello();
    // Waiting twice the deferred start-up delay ensures that work has run before the check.
    QTest::qWait(2 * kAfterStartMs);
    EXPECT_EQ(window->findChild<QMessageBox*>(), nullptr);
    Answer first;
    first.on_next_message();
    platform.message_box("Sei gia' al max del mana!!!");
    ASSERT_TRUE(first.box);
    // findChild searches descendants, so the box was created with the battle window as an
    // ancestor.
    EXPECT_EQ(window->findChild<QMessageBox*>(), first.box.data());
}

}  // namespace
}  // namespace zv::qt
