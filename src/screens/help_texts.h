// The help of the battle window (F1), in Italian: the rules in short, what each
// picture of the battle screen is and does, and every key. The desktop window
// and the page show the same help; a front end that speaks another language
// translates each text in the context "help", keyed by its Italian.
#pragma once

#include <span>
#include <string_view>

namespace zv {

// Marks a text for the translators: lupdate reads `translatable` as Qt's
// QT_TRANSLATE_NOOP. The text itself is unchanged.
constexpr const char* translatable(const char* /*context*/, const char* text) {
    return text;
}

struct PictureNote {
    const char* picture;  // the picture's file among the screens' art
    const char* name;     // as its tooltip names it
    const char* does;
};

// One key of the battle window: its name as the help writes it (a few keys
// to a row: "Frecce", "1 2 3") and what it does.
struct KeyHelp {
    const char* key;
    const char* does;
};

// A part of the help that shows pictures: its heading, a line under it (or
// ""), and the pictures with their notes.
struct HelpPart {
    const char* heading;
    const char* intro;
    std::span<const PictureNote> pictures;
};

struct HelpTexts {
    const char* title;  // the help window's
    const char* name;   // what screen readers call it
    const char* rules_heading;
    std::span<const char* const> rules;
    // The action panel in the order of its two rows, the twelve spell icons,
    // and the status panel's four pictures.
    std::span<const HelpPart> parts;
    const char* keys_heading;
    std::span<const KeyHelp> keys;
};

const HelpTexts& help_texts();

// The note of a picture by its file name ("Picture8", "magia_7"), if it has one.
const PictureNote* note_of(std::string_view picture);

}  // namespace zv
