// The game in English: every text of the game has its translation, and with
// the English texts in use the battle screen, the help and the message box
// show no Italian. Without them every text stays the game's own Italian.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "battle/schools.h"
#include "qt/game_texts.h"
#include "qt/help_window.h"
#include "qt/picture_notes.h"
#include "qt/screens_view.h"
#include "qt/sheet_loader.h"
#include "qt/window_keys.h"
#include "screens/elements.h"
#include "screens/keys.h"
#include "support/recording_platform.h"

namespace zv::qt {
namespace {

bool has_letters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(c); });
}

// Every text a player may see in a window, with where it was found.
QStringList shown_texts(const QWidget* window) {
    QStringList out;
    QList<const QWidget*> all{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) all << w;
    for (const QWidget* w : all) {
        if (auto* label = qobject_cast<const QLabel*>(w)) out << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) out << button->text();
        out << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow()) out << w->windowTitle();
    }
    out.removeAll(QString());
    return out;
}

// Words that only an Italian text of the game holds.
const QRegularExpression kItalian(
    QStringLiteral("\\b(mago|maghi|Mago|del|della|dei|il|di|che|non|Passa|turno|casella|squadra|"
                   "Attacco|Spinta|Scatto|Meditazione|Scudo|Pietra|Punti|Resistenza)\\b"));

TEST(Translations, EveryTextTheRulesShowIsListedForTheTranslators) {
    const auto listed = [](std::string_view text) {
        for (const char* t : game_texts())
            if (text == t) return true;
        return false;
    };
    std::vector<std::string_view> shown;
    for (const Element& e : elements()) {
        if (has_letters(e.caption)) shown.push_back(e.caption);
        if (!e.tooltip.empty()) shown.push_back(e.tooltip);
    }
    for (const School& school : kSchools) {
        shown.push_back(school.name);
        for (const SpellIcon& icon : school.icons)
            if (!icon.tooltip.empty()) shown.push_back(icon.tooltip);
    }
    for (const std::string_view text : shown) EXPECT_TRUE(listed(text)) << text;
}

TEST(Translations, EveryMessageOfTheEnglishFileIsTranslated) {
    QFile file(QStringLiteral(ZV_TRANSLATIONS "/zorvalis_en.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        ++messages;
        EXPECT_TRUE(xml.attributes().value(QLatin1String("type")).isEmpty())
            << source.toStdString();
        const QString english = xml.readElementText();
        EXPECT_FALSE(english.isEmpty()) << source.toStdString();
        EXPECT_FALSE(english.contains(kItalian)) << english.toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0);
}

class InEnglish : public ::testing::Test {
  protected:
    InEnglish() {
        EXPECT_TRUE(english_.load(QStringLiteral(":/i18n/zorvalis_en.qm")));
        QCoreApplication::installTranslator(&english_);
    }
    ~InEnglish() override { QCoreApplication::removeTranslator(&english_); }

    QTranslator english_;
};

TEST_F(InEnglish, EveryGameTextHasItsOwnEnglish) {
    for (const char* italian : game_texts()) {
        const QString english = game_text(italian);
        EXPECT_NE(english, QString::fromUtf8(italian)) << italian;
        EXPECT_FALSE(english.contains(kItalian)) << english.toStdString();
    }
}

TEST_F(InEnglish, TheBattleScreenAndTheHelpShowNoItalian) {
    test::RecordingPlatform raster;
    Session session(raster);
    Screens screens(session, raster);
    session.start(7);
    screens.refresh();
    HelpWindow help(screens.livello());
    QStringList texts = shown_texts(screens.livello());
    texts << help.toPlainText() << help.windowTitle();
    for (const QString& t : texts) EXPECT_FALSE(t.contains(kItalian)) << t.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("End turn")));
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("Physical attack")));
}

TEST(InItalian, TheTextsStayTheGamesOwn) {
    test::RecordingPlatform raster;
    Session session(raster);
    Screens screens(session, raster);
    session.start(7);
    screens.refresh();
    const QStringList texts = shown_texts(screens.livello());
    EXPECT_TRUE(texts.contains(QStringLiteral("Passa turno")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Mago del fuoco")) ||
                texts.contains(QStringLiteral("Mago del cielo")) ||
                texts.contains(QStringLiteral("Mago della terra")) ||
                texts.contains(QStringLiteral("Mago del mare")));
    for (const char* italian : game_texts())
        EXPECT_EQ(game_text(italian), QString::fromUtf8(italian));
    HelpWindow help(screens.livello());
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("Regole in breve")));
}

TEST(Help, ListsEveryKeyOfTheGame) {
    // How the help writes the keys that it lists in groups.
    const std::map<std::string_view, std::string_view> shown{
        {"Left", "Frecce"}, {"Right", "Frecce"}, {"Up", "Frecce"},
        {"Down", "Frecce"}, {"Return", "Invio"}, {"Escape", "Esc"},
        {"1", "1 2 3"},     {"2", "1 2 3"},      {"3", "1 2 3"}};
    std::set<std::string_view> listed;
    for (const KeyHelp& k : key_help()) listed.insert(k.key);
    for (const KeyBinding& k : key_bindings()) {
        const auto group = shown.find(k.name);
        EXPECT_TRUE(listed.count(group == shown.end() ? k.name : group->second)) << k.name;
    }
    // The window's own keys.
    EXPECT_TRUE(listed.count("F1") && listed.count("F11"));
}

}  // namespace
}  // namespace zv::qt
