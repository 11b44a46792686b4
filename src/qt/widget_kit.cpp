/*
 * Builders shared by the screens: faces at fixed pixel sizes, labels and buttons at fixed
 * rectangles, UTF-8 and element data turned into Qt types, tooltip wrapping, and the set-up of
 * fixed top-level windows. Each widget made here is given to `parent`, which owns it from then on.
 */
#include "qt/widget_kit.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace zv::qt {
namespace {

const QString kSans = QStringLiteral("Liberation Sans");

}  // namespace

QFont comic_font(int pixels) {
    QFont f(QStringLiteral("Comic Neue"));
    // A pixel size rather than a point size, so text keeps the same pixels at any screen dpi.
    f.setPixelSize(pixels);
    return f;
}

QFont sans_font(int pixels) {
    QFont f(kSans);
    f.setPixelSize(pixels);
    return f;
}

void use_sans_by_default() {
    QFont f = QApplication::font();
    f.setFamilies({kSans});
    QApplication::setFont(f);
}

QLabel* make_label(QWidget* parent, QRect place, const QString& text, const QFont& font,
                   Qt::Alignment align, QColor colour) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPushButton* make_button(QWidget* parent, QRect place, const QString& caption, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setFont(font);
    // The button never takes keyboard focus, so key presses keep going to whatever held it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString qstr(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect element_place(const Element& e) {
    return {e.place.x, e.place.y, e.place.w, e.place.h};
}

QString element_object_name(const Element& e) {
    // A negative index means the element has none: name "Picture" with index -1 stays "Picture",
    // index 3 gives "Picture3".
    return e.index < 0 ? qstr(e.name) : qstr(e.name) + QString::number(e.index);
}

QString wrap_words(std::string_view text, qsizetype width) {
    const QString all = qstr(text);
    QString out;
    qsizetype line = 0;  // characters on the line being filled
    qsizetype i = 0;
    while (i < all.size()) {
        // Each pass takes one run of spaces (the gap, from i) and the word after it (up to end).
        qsizetype word = i;
        while (word < all.size() && all[word] == u' ') ++word;
        qsizetype end = word;
        while (end < all.size() && all[end] != u' ') ++end;
        const qsizetype gap = word - i;
        const qsizetype length = end - word;
        if (length == 0) break;  // spaces that end the text
        // At a break the gap is dropped and replaced by the newline, and the first word on the
        // text's first line is never broken off. With width 10, "alpha beta gamma": "alpha" makes
        // 5, " beta" makes 10 and fits, " gamma" would make 16, so it starts a new line at 5.
        if (line > 0 && line + gap + length > width) {
            out += u'\n';
            out += all.mid(word, length);
            line = length;
        } else {
            out += all.mid(i, end - i);
            line += end - i;
        }
        i = end;
    }
    return out;
}

void set_text(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

void paint_background(QWidget* window, QColor colour) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void make_fixed_window(QWidget* window, const QString& caption, QSize client, bool min_box) {
    // CustomizeWindowHint turns off the default decorations so that only the listed ones show:
    // title, system menu and close button, plus a minimise box when asked, and never a maximise
    // box.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (min_box) flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setFixedSize(client);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred where it fits; never past the top-left of the free area.
        window->move(area.x() + std::max(0, (area.width() - client.width()) / 2),
                     area.y() + std::max(0, (area.height() - client.height()) / 2));
    }
}

}  // namespace zv::qt
