/*
 * Holds two constant tables: one row per sheet with its picture name, pixel size and colour key,
 * and a short list of numbered families. sheet_info reads a row by the id's numeric value,
 * key_colour turns a ColourKey into the colour it stands for, and sheet_family turns a family name
 * and index into an id. The family lookup depends on SheetId listing each family's members one
 * after another, starting at the family's first id.
 */
#include "platform/sheets.h"

#include <array>

namespace zv {
namespace {

using enum ColourKey;

// Rows must stay in the same order as SheetId, because sheet_info picks a row by casting the id to
// its position.
constexpr std::array<SheetInfo, kSheetCount> kSheets{{
    {"P0", 32, 32, None},
    {"luce", 32, 32, None},
    {"passo", 32, 32, None},
    {"pugno", 32, 32, None},
    {"fumo_0", 32, 32, None},
    {"fumo_1", 32, 32, None},
    {"fumo_2", 32, 32, None},
    {"fumo_3", 32, 32, None},
    {"fumo_4", 32, 32, None},
    {"fumo_5", 32, 32, None},
    {"fumo_6", 32, 32, None},
    {"sf", 32, 64, None},
    {"sfondo", 32, 32, None},
    {"trap", 128, 128, Red},
    {"addobbo", 320, 32, Red},
    {"CPG_0", 32, 32, White},
    {"CPG_1", 32, 32, White},
    {"CPG_2", 32, 32, White},
    {"CPG_3", 32, 32, White},
    {"CPGS_0", 32, 32, White},
    {"CPGS_1", 32, 32, White},
    {"CPGS_2", 32, 32, White},
    {"CPGS_3", 32, 32, White},
    {"CPGS_4", 32, 32, White},
    {"CPGS_5", 32, 32, White},
    {"CPGS_6", 32, 32, White},
    {"evocazione", 32, 32, Magenta},
    {"aniOmino_0", 32, 32, Red},
    {"aniOmino_1", 32, 32, Red},
    {"aniOmino_2", 32, 32, Red},
    {"aniOmino_3", 32, 32, Red},
    {"aniOmino_4", 32, 32, Red},
    {"aniOmino_5", 32, 32, Red},
    {"aniOmino_6", 32, 32, Red},
    {"aniOmino_7", 32, 32, Red},
    {"abiti_0", 164, 224, Magenta},
    {"cappelli", 96, 257, Red},
    {"mano", 320, 32, Red},
    {"GFX_0", 32, 32, Magenta},
    {"GFX_1", 32, 32, Magenta},
    {"GFX_2", 32, 32, Magenta},
    {"GFX_3", 32, 32, Magenta},
    {"Colpito_magia", 34, 32, Magenta},
    {"t_fatto", 32, 32, Magenta},
    {"t_dafare", 32, 32, Magenta},
    {"castando", 32, 32, Magenta},
    {"att_magico", 11, 11, Red},
    {"freccia_fuoco", 11, 11, Red},
    {"pietra", 11, 11, Red},
    {"numeri_rossi", 160, 20, Magenta},
    {"numeriblu", 160, 20, Magenta},
}};

// A run of `count` consecutive ids that starts at `first`, reached together under one `name`.
struct Family {
    std::string_view name;
    SheetId first;
    int count;
};

// Each count must equal the number of members the enum lists for that family. For example, "CPGS"
// with 7 covers CPGS_0 to CPGS_6; a larger count would reach into the sheet that follows.
constexpr std::array<Family, 6> kFamilies{{
    {"fumo", SheetId::fumo_0, 7},
    {"CPG", SheetId::CPG_0, 4},
    {"CPGS", SheetId::CPGS_0, 7},
    {"aniOmino", SheetId::aniOmino_0, 8},
    {"abiti", SheetId::abiti_0, 1},
    {"GFX", SheetId::GFX_0, 4},
}};

}  // namespace

const SheetInfo& sheet_info(SheetId id) {
    return kSheets[static_cast<int>(id)];
}

// Besides None, any value outside the four cases also leaves the switch and gets no colour.
std::optional<Rgb> key_colour(ColourKey key) {
    switch (key) {
        case Red:
            return kKeyRed;
        case White:
            return kKeyWhite;
        case Magenta:
            return kKeyMagenta;
        case None:
            break;
    }
    return std::nullopt;
}

// Searches the families in turn; an unknown name, a negative index or one at or past the count
// gives nothing. For example, ("fumo", 5) is fumo_0 (4) plus 5, which is 9, so fumo_5.
std::optional<SheetId> sheet_family(std::string_view family, int index) {
    for (const auto& f : kFamilies)
        if (f.name == family && index >= 0 && index < f.count)
            return static_cast<SheetId>(static_cast<int>(f.first) + index);
    return std::nullopt;
}

}  // namespace zv
