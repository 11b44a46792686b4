#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/asset_path.h"
#include "platform/qt/pointer_file.h"
#include "platform/qt/screens_view.h"

namespace zv::qt {
namespace {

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
    EXPECT_FALSE(load_pointer_file("\\Mouse\\missing.ico"));
}

class QtPlatformTest : public ::testing::Test {
  protected:
    QtPlatformTest() { platform.attach(screens); }

    QtPlatform platform;
    Program program{platform};
    Screens screens{program, platform};
};

TEST_F(QtPlatformTest, BattleWindowPointerFollowsTheGame) {
    QWidget* window = screens.livello();
    platform.load_pointer("\\Mouse\\missing.ico");
    platform.use_pointer(PointerKind::Custom);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);  // an unreadable file leaves the arrow

    if (!have_pointer_files()) GTEST_SKIP() << "no Mouse folder beside the tests";
    platform.load_pointer("\\Mouse\\spadaAttacco3.ico");
    platform.use_pointer(PointerKind::Custom);
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->cursor().hotSpot(), QPoint(0, 0));
    platform.use_pointer(PointerKind::Default);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    platform.use_pointer(PointerKind::Custom);
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(QtPlatformTest, MessageBoxWaitsForOkAndCarriesTheGameTitle) {
    QString title, text;
    int buttons = 0;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    platform.message_box("Sei gia' al max del mana!!!");
    EXPECT_EQ(title, QStringLiteral("Zorvalis"));
    EXPECT_EQ(text, QStringLiteral("Sei gia' al max del mana!!!"));
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace zv::qt
