// What each picture of the battle screen is and does, in a few words of
// Italian: the help lists them, and they name the pictures to screen readers.
// Translated in the context "help".
#pragma once

#include <QString>
#include <span>

namespace zv::qt {

struct PictureNote {
    const char* picture;  // the picture's file among the screens' art
    const char* name;     // as its tooltip names it
    const char* does;
};

// The action panel in the order of its two rows, the twelve spell icons, and
// the status panel's four pictures.
std::span<const PictureNote> action_notes();
std::span<const PictureNote> spell_notes();
std::span<const PictureNote> panel_notes();

// A text of the help (and of these notes) in the language in use.
QString help_text(const char* italian);

// The note of a picture by its file name ("Picture8", "magia_7"), if it has one.
const PictureNote* note_of(const QString& picture);

}  // namespace zv::qt
