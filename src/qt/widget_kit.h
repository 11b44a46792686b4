// The faces and small builders that the screens share: fonts in pixel sizes
// that match the game's point sizes at 96 dpi, labels and buttons placed at
// fixed pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "screens/elements.h"

namespace zv::qt {

// Comic Neue stands in for Comic Sans MS.
QFont comic_font(int pixels);
// Liberation Sans stands in for MS Sans Serif and Arial.
QFont sans_font(int pixels);

// Makes Liberation Sans the face of the texts that Qt draws for the game (the
// message box, tooltips), at the size the desktop gives them, so that they
// share the face of the game's own plain texts.
void use_sans_by_default();

// A label that lets the mouse through to what lies below.
QLabel* make_label(QWidget* parent, QRect place, const QString& text, const QFont& font,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, QColor colour = Qt::black);

QPushButton* make_button(QWidget* parent, QRect place, const QString& caption, const QFont& font);

QString qstr(std::string_view text);

// Where an element stands in its window.
QRect element_place(const Element& e);
// An element's object name: its name, then its index where it has one
// ("Picture8", "magia3", "StatPiu0").
QString element_object_name(const Element& e);

// A tooltip's text in lines of at most `width` characters, broken at the
// spaces between words: the run of spaces at a break becomes the line break,
// every word stays as it is, and a word longer than a line has a line of its own.
QString wrap_words(std::string_view text, qsizetype width = 60);

// Sets a label's text only when it changed.
void set_text(QLabel* label, const QString& text);

// Gives a window a solid background colour.
void paint_background(QWidget* window, QColor colour);

// A fixed-size top-level window with its caption, centred on the screen.
void make_fixed_window(QWidget* window, const QString& caption, QSize client, bool min_box);

}  // namespace zv::qt
