// The game in English: every text of the game has its translation, and with
// the English texts in use the battle screen, the help and the message box
// show no Italian. Without them every text stays the game's own Italian.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "battle/schools.h"
#include "qt/game_texts.h"
#include "qt/help_window.h"
#include "qt/match_view.h"
#include "qt/screens_view.h"
#include "qt/sheet_loader.h"
#include "screens/elements.h"
#include "screens/help_texts.h"
#include "screens/keys.h"
#include "screens/match.h"
#include "session/session.h"
#include "support/recording_platform.h"

namespace zv::qt {
namespace {

// Captions with no letter at all are left out of the texts checked below.
bool has_letters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(c); });
}

// Every text a player may see in a window, with where it was found.
QStringList shown_texts(const QWidget* window) {
    // Collects label, button and group-box texts, the tooltip and the accessible name and
    // description of the window and of every widget below it, and the title of each widget that is
    // a window.
    QStringList out;
    QList<const QWidget*> all{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) all << w;
    for (const QWidget* w : all) {
        if (auto* label = qobject_cast<const QLabel*>(w)) out << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) out << button->text();
        if (auto* frame = qobject_cast<const QGroupBox*>(w)) out << frame->title();
        out << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow()) out << w->windowTitle();
    }
    // Most widgets have no tooltip or accessible name; dropping the empty strings keeps only text
    // that is really shown.
    out.removeAll(QString());
    return out;
}

// Words that only an Italian text of the game holds.
const QRegularExpression kItalian(QStringLiteral(
    "\\b(mago|maghi|Mago|del|della|dei|il|di|che|non|Passa|turno|casella|squadra|"
    "Attacco|Spinta|Scatto|Meditazione|Scudo|Pietra|Punti|Resistenza|colpisce|cade|"
    "trappola|fuori|morto|Squadra|squadra|Tocca|Cronaca|Vince|Pareggio|FUORI|PV|"
    "creatura|Corpo|Mente|Spirito|Robustezza|Razza|Classe|Inventario|Cappello|"
    "Vestito|Staffa|Nome|Difesa|disponibili|Umano|Elfo|Tunica|Bacchetta|Talenti)\\b"));

// Gathers element captions and tooltips, the match log texts, the three results, the school names
// and the spell icon tooltips, and requires each one to appear verbatim in game_texts().
TEST(Translations, EveryTextTheRulesShowIsListedForTheTranslators) {
    const auto listed = [](std::string_view text) {
        for (const char* t : game_texts())
            if (text == t) return true;
        return false;
    };
    std::vector<std::string> shown;
    for (const Element& e : elements()) {
        if (has_letters(e.caption)) shown.emplace_back(e.caption);
        if (!e.tooltip.empty()) shown.emplace_back(e.tooltip);
    }
    for (const char* text : match_text::log_texts()) shown.emplace_back(text);
    for (const MatchResult r : {MatchResult::team1, MatchResult::team2, MatchResult::draw})
        shown.emplace_back(match_text::result(r));
    for (const School& school : kSchools) {
        shown.emplace_back(school.name);
        for (const SpellIcon& icon : school.icons)
            if (!icon.tooltip.empty()) shown.emplace_back(icon.tooltip);
    }
    for (const std::string& text : shown) EXPECT_TRUE(listed(text)) << text;
}

// Walks the .ts XML and checks each translation element: it must carry no type attribute (Qt
// Linguist marks unfinished or obsolete entries this way), must be non-empty, and must contain
// none of the Italian words.
TEST(Translations, EveryMessageOfTheEnglishFileIsTranslated) {
    QFile file(QStringLiteral(ZV_TRANSLATIONS "/zorvalis_en.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Within a message the source comes before its translation, so source holds the text for
        // the translation checked next and is used only in failure messages.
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
    // Requiring at least one message means an empty or misread file cannot pass with no checks
    // run.
    EXPECT_GT(messages, 0);
}

// Installs the compiled English translation from the resources for each test and removes it in the
// destructor, so the InItalian tests in the same process see the texts untranslated.
class InEnglish : public ::testing::Test {
  protected:
    InEnglish() {
        EXPECT_TRUE(english_.load(QStringLiteral(":/i18n/zorvalis_en.qm")));
        QCoreApplication::installTranslator(&english_);
    }
    ~InEnglish() override { QCoreApplication::removeTranslator(&english_); }

    QTranslator english_;
};

// Each game text must get a translation that differs from its Italian and holds none of the
// Italian words.
TEST_F(InEnglish, EveryGameTextHasItsOwnEnglish) {
    for (const char* italian : game_texts()) {
        const QString english = game_text(italian);
        EXPECT_NE(english, QString::fromUtf8(italian)) << italian;
        EXPECT_FALSE(english.contains(kItalian)) << english.toStdString();
    }
}

// Builds the battle screen over a recording platform, calls session.start(7) and refresh, and
// checks the screen's texts along with the help window's text and title.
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

TEST_F(InEnglish, ThePartyScreenShowsNoItalian) {
    test::RecordingPlatform raster;
    Session session(raster);
    Screens screens(session, raster);
    const QStringList texts = shown_texts(screens.window(Window::gruppo));
    for (const QString& t : texts) EXPECT_FALSE(t.contains(kItalian)) << t.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Base statistics")));
}

// The battle log of the match rules, a line of each kind, as the rules write
// it in Italian and as it reads in English.
struct LogCase {
    LogLine line;
    const char* italian;
    const char* english;
};

// A log part made of a ready text with no parts of its own, such as a name or a number.
LogLine as_is(const char* text) {
    return {text, {}, true};
}

// Each line is a template whose %1, %2 and so on are filled by its parts, and a part may itself be
// a template: "%1 PV" with "-5" gives "-5 PV", which then fills %3 of the first line.
const std::array kLogCases{
    LogCase{{"%1 colpisce %2: %3", {as_is("Kasp"), as_is("Ferol"), {"%1 PV", {as_is("-5")}}}},
            "Kasp colpisce Ferol: -5 PV",
            "Kasp hits Ferol: -5 HP"},
    LogCase{{"%1 colpisce %2 con la magia: %3",
             {as_is("Kasp"), {"la creatura evocata", {}}, {"%1 PV", {as_is("-17")}}}},
            "Kasp colpisce la creatura evocata con la magia: -17 PV",
            "Kasp hits the summoned creature with magic: -17 HP"},
    LogCase{{"%1: %2", {as_is("Tarn"), {"Pelle di pietra", {}}}, true},
            "Tarn: Pelle di pietra",
            "Tarn: Stone skin"},
    LogCase{{"%1 cade in una trappola: %2", {{"mago %1", {as_is("3")}}, {"%1 PV", {as_is("+2")}}}},
            "mago 3 cade in una trappola: +2 PV",
            "wizard 3 falls into a trap: +2 HP"},
    LogCase{{"%1 è fuori dal campo", {as_is("Lunder")}},
            "Lunder è fuori dal campo",
            "Lunder is off the field"},
    LogCase{match_text::turn_passed(2), "Passa turno: tocca alla squadra 2",
            "Turn passed: team 2 to play"},
    LogCase{{match_text::result(MatchResult::draw), {}}, "Pareggio!", "Draw!"},
};

// The match rules' banner, button and log, the log opened, in the language in use.
QStringList match_texts(const Match& m) {
    // The view needs a host window of the battle screen's size and a pass button; toggle_log opens
    // the log so that its text can be read too.
    QWidget window;
    window.resize(750, 592);
    QPushButton pass(&window);
    MatchView view(&window, &pass);
    view.refresh(m);
    view.toggle_log();
    QStringList texts = shown_texts(&window);
    // The log is looked up by its object name among the top-level widgets, and its text is split
    // into lines so that each log line can be matched whole.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("match_log")) {
            texts << w->windowTitle();
            texts << qobject_cast<const QPlainTextEdit*>(w)->toPlainText().split(QLatin1Char('\n'));
        }
    return texts;
}

// on and side 2 make the banner show team 2 while the result is playing; every log case is
// appended in order.
Match match_with_every_log_case(MatchResult result) {
    Match m;
    m.on = true;
    m.side = 2;
    m.result = result;
    for (const LogCase& c : kLogCases) m.log.push_back(c.line);
    return m;
}

// Runs once during play and once after team 1 has won, because the banner shows the turn in one
// case and the result in the other.
TEST_F(InEnglish, TheMatchShowsNoItalian) {
    for (const MatchResult r : {MatchResult::playing, MatchResult::team1}) {
        const QStringList texts = match_texts(match_with_every_log_case(r));
        for (const QString& t : texts) EXPECT_FALSE(t.contains(kItalian)) << t.toStdString();
        for (const LogCase& c : kLogCases) EXPECT_TRUE(texts.contains(c.english)) << c.english;
        EXPECT_TRUE(texts.contains(r == MatchResult::playing
                                       ? QStringLiteral("Now playing:\nTeam 2")
                                       : QStringLiteral("Team 1 wins!")));
    }
}

// With no translator installed, italian() must render each line exactly as the case gives it, and
// the opened log must show the same lines.
TEST(InItalian, TheMatchLogReadsAsTheRulesWroteIt) {
    const QStringList texts = match_texts(match_with_every_log_case(MatchResult::playing));
    for (const LogCase& c : kLogCases) {
        EXPECT_EQ(italian(c.line), c.italian);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.italian))) << c.italian;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Tocca alla\nSquadra 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Cronaca della battaglia")));
}

// Any of the four wizard names is accepted, and game_text must hand back each Italian text
// unchanged.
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
    EXPECT_TRUE(shown_texts(screens.window(Window::gruppo))
                    .contains(QStringLiteral("Inventario ed equipaggiamento")));
}

// The help lists some keys in groups, such as all four arrows under one entry; each binding must
// appear under its own name or under its group's.
TEST(Help, ListsEveryKeyOfTheGame) {
    // How the help writes the keys that it lists in groups.
    const std::map<std::string_view, std::string_view> shown{
        {"Left", "Frecce"}, {"Right", "Frecce"}, {"Up", "Frecce"},
        {"Down", "Frecce"}, {"Return", "Invio"}, {"Escape", "Esc"},
        {"1", "1 2 3"},     {"2", "1 2 3"},      {"3", "1 2 3"}};
    std::set<std::string_view> listed;
    for (const KeyHelp& k : help_texts().keys) listed.insert(k.key);
    for (const KeyBinding& k : key_bindings()) {
        const auto group = shown.find(k.name);
        EXPECT_TRUE(listed.count(group == shown.end() ? k.name : group->second)) << k.name;
    }
    // The window's own keys: the battle log, the help and full screen.
    for (const char* key : {"L", "F1", "F11"}) EXPECT_TRUE(listed.count(key)) << key;
}

// Takes the KEYS section of the man page, up to the next heading, and collects every word on its
// ".B" lines.
TEST(ManPage, ListsEveryKeyOfTheGame) {
    QFile file(QStringLiteral(ZV_MAN_PAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype keys = page.indexOf(QLatin1String(".SH KEYS"));
    ASSERT_GE(keys, 0);
    // The keys a section lists, each on a ".B" line, a few to a line.
    std::set<std::string> listed;
    // Searching from keys + 1 keeps the section's own heading from being found as its end.
    const QString section = page.mid(keys, page.indexOf(QLatin1String(".SH "), keys + 1) - keys);
    for (const QString& line : section.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(".B ")))
            for (const QString& key : line.mid(3).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                listed.insert(key.toStdString());
    for (const KeyBinding& k : key_bindings())
        EXPECT_TRUE(listed.count(std::string(k.name))) << k.name;
    for (const char* key : {"L", "F1", "F11"}) EXPECT_TRUE(listed.count(key)) << key;
}

}  // namespace
}  // namespace zv::qt
