#include "qt/help_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <array>

#include "qt/game_texts.h"
#include "qt/picture_notes.h"
#include "qt/sheet_loader.h"
#include "qt/window_keys.h"
#include "screens/elements.h"

namespace zv::qt {
namespace {

const char* const kRules[] = {
    QT_TRANSLATE_NOOP("help",
                      "Due giocatori si passano il mouse o la tastiera: ciascuno comanda "
                      "quattro maghi. La squadra 1 ha l'anello pieno blu sotto i piedi, la "
                      "squadra 2 l'anello rosso tratteggiato."),
    QT_TRANSLATE_NOOP("help",
                      "Premi un tuo mago per sceglierlo: le caselle blu mostrano dove può "
                      "camminare. Una camminata costa la sua lunghezza in linea retta."),
    QT_TRANSLATE_NOOP("help",
                      "Ogni mago ha un'azione per turno: scegline una a destra, poi premi il "
                      "bersaglio sul campo. Premere di nuovo il mago annulla l'azione armata."),
    QT_TRANSLATE_NOOP("help",
                      "Le trappole colpiscono chi ci sta sopra e un secondo dopo lo "
                      "sbalzano via. Un mago a 0 punti vita muore."),
    QT_TRANSLATE_NOOP("help",
                      "«Passa turno» ridà a ogni mago l'azione e i passi: è il turno "
                      "dell'altro giocatore."),
};

QString picture_data(const char* name) {
    const QImage image = screen_image(QString::fromUtf8(name), {32, 32});
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString picture_rows(std::span<const PictureNote> notes) {
    QString rows;
    for (const PictureNote* p = notes.data(); p != notes.data() + notes.size(); ++p)
        rows += QStringLiteral(
                    "<tr><td><img src=\"%1\" width=32 height=32></td>"
                    "<td><b>%2</b></td><td>%3</td></tr>")
                    .arg(picture_data(p->picture), help_text(p->name).toHtmlEscaped(),
                         help_text(p->does).toHtmlEscaped());
    return QStringLiteral("<table cellpadding=3>") + rows + QStringLiteral("</table>");
}

QString help_page() {
    QString page =
        QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("help", "Regole in breve"));
    for (const char* rule : kRules)
        page += QStringLiteral("<p>%1</p>").arg(help_text(rule).toHtmlEscaped());
    page += QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("help", "Le azioni"));
    page += picture_rows(action_notes());
    page +=
        QStringLiteral("<h2>%1</h2><p>%2</p>")
            .arg(QCoreApplication::translate("help", "Le magie"),
                 QCoreApplication::translate("help",
                                             "Si vedono le tre icone della scuola del mago: fuoco, "
                                             "cielo, terra, mare.")
                     .toHtmlEscaped());
    page += picture_rows(spell_notes());
    page += QStringLiteral("<h2>%1</h2>")
                .arg(QCoreApplication::translate("help", "Il pannello del mago"));
    page += picture_rows(panel_notes());
    page += QStringLiteral("<h2>%1</h2><table cellpadding=3>")
                .arg(QCoreApplication::translate("help", "I tasti"));
    for (const KeyHelp& k : key_help())
        page += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(help_text(k.key).toHtmlEscaped(), help_text(k.does).toHtmlEscaped());
    return page + QStringLiteral("</table>");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("aiuto"));
    setWindowTitle(QCoreApplication::translate("help", "Zorvalis - Aiuto"));
    setAccessibleName(QCoreApplication::translate("help", "Aiuto"));
    resize(560, 560);
    setHtml(help_page());
}

void HelpWindow::open() {
    show();
    raise();
    activateWindow();
}

}  // namespace zv::qt
