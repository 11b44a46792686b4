// The four schools of magic: the name the status panel gives a wizard of the
// school, the robe row it wears and its three spell icons, each with the spell
// it casts and its tooltip. A wizard's `classe` is its school's number, 1 to 4;
// the icons of school k are magia(3 (k - 1)) to magia(3 (k - 1) + 2).
#pragma once

#include <array>
#include <string_view>

#include "platform/screen_model.h"

namespace zv {

enum class Spell { None, FireArrow, FireSword, Teleport, MagicStone, StoneSkin, Summoning };

struct SpellIcon {
    Spell spell;
    std::string_view tooltip;  // empty: the icon has none
};

inline constexpr int kIconsPerSchool = 3;

struct School {
    std::string_view name;
    double robe;
    std::array<SpellIcon, kIconsPerSchool> icons;
};

inline constexpr std::array<School, 4> kSchools{{
    {"Mago del fuoco",
     0,
     {{{Spell::FireArrow, " Freccia di fuoco : 10 Mp    15-20 Danno base  Raggio di azione 4"},
       {Spell::FireSword,
        "Spada di fuoco : 10 Mp  - Aumenta il danno fisico del bastone del mago di 2 in modo "
        "permanente"},
       {Spell::Teleport, ""}}}},
    {"Mago del cielo",
     1,
     {{{Spell::Teleport, ""},
       {Spell::Teleport,
        "Teletrasporto : 50 mp - Puoi spostarti dove vuoi in qualsiasi punto della mappa in modo "
        "istantaneo"},
       {Spell::MagicStone, ""}}}},
    {"Mago della terra",
     4,
     {{{Spell::MagicStone, "Pietra magica : 10 Mp    12-17 Danno base  Raggio di azione 4"},
       {Spell::StoneSkin,
        "Pelle di pietra : 20 mana - Aggiunge al mago 3 punti di resistenza permanente ai danni "
        "fisici"},
       {Spell::Summoning, ""}}}},
    {"Mago del mare",
     2,
     {{{Spell::None, ""},
       {Spell::None, ""},
       {Spell::None, "Pietra magica : 10 Mp    12-17 Danno base  Raggio di azione 4"}}}},
}};
static_assert(kSchools.size() * kIconsPerSchool == kSpellIcons);

// The school of a wizard's `classe`, or nothing when it names none.
inline const School* school_of(double classe) {
    for (size_t k = 0; k < kSchools.size(); ++k)
        if (classe == static_cast<double>(k + 1)) return &kSchools[k];
    return nullptr;
}

// Spell icon `magia(index)`, 0 to 11.
constexpr const SpellIcon& spell_icon(int index) {
    return kSchools[static_cast<size_t>(index / kIconsPerSchool)]
        .icons[static_cast<size_t>(index % kIconsPerSchool)];
}

}  // namespace zv
