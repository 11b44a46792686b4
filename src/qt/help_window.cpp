/*
 * Builds the help as one HTML page when the window is made and shows it in a text browser window.
 * help_page walks the help_texts table in order. It writes the rules heading and paragraphs, then
 * for each part a heading, an optional intro and a table of pictures with name and effect, then a
 * table of keys. Every text goes through help_text, in the "help" translation context, and is
 * HTML-escaped. Pictures are embedded as base64 PNG data URLs, so the page needs no files beside
 * it.
 */
#include "qt/help_window.h"

#include <QBuffer>
#include <QCoreApplication>

#include "qt/sheet_loader.h"
#include "screens/help_texts.h"

namespace zv::qt {
namespace {

// The image is rendered at 32x32 to match the width and height the img tag declares.
QString picture_data(const char* name) {
    const QImage image = screen_image(QString::fromUtf8(name), {32, 32});
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString heading(const char* italian) {
    return QStringLiteral("<h2>%1</h2>").arg(help_text(italian).toHtmlEscaped());
}

QString help_page() {
    const HelpTexts& help = help_texts();
    QString page = heading(help.rules_heading);
    for (const char* rule : help.rules)
        page += QStringLiteral("<p>%1</p>").arg(help_text(rule).toHtmlEscaped());
    for (const HelpPart& part : help.parts) {
        page += heading(part.heading);
        // Testing the first character skips the paragraph when a part has an empty intro.
        if (*part.intro)
            page += QStringLiteral("<p>%1</p>").arg(help_text(part.intro).toHtmlEscaped());
        page += QStringLiteral("<table cellpadding=3>");
        for (const PictureNote& p : part.pictures)
            page += QStringLiteral(
                        "<tr><td><img src=\"%1\" width=32 height=32></td>"
                        "<td><b>%2</b></td><td>%3</td></tr>")
                        .arg(picture_data(p.picture), help_text(p.name).toHtmlEscaped(),
                             help_text(p.does).toHtmlEscaped());
        page += QStringLiteral("</table>");
    }
    page += heading(help.keys_heading) + QStringLiteral("<table cellpadding=3>");
    for (const KeyHelp& k : help.keys)
        page += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(help_text(k.key).toHtmlEscaped(), help_text(k.does).toHtmlEscaped());
    return page + QStringLiteral("</table>");
}

}  // namespace

QString help_text(const char* italian) {
    return QCoreApplication::translate("help", italian);
}

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    // Qt::Window makes the browser a top-level window even though it has an owner.
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("aiuto"));
    setWindowTitle(help_text(help_texts().title));
    setAccessibleName(help_text(help_texts().name));
    resize(560, 560);
    setHtml(help_page());
}

// raise and activateWindow bring a window that is already open to the front.
void HelpWindow::open() {
    show();
    raise();
    activateWindow();
}

}  // namespace zv::qt
