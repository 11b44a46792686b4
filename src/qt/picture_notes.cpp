/*
 * Holds the battle screen's picture notes in three constant tables and lets callers read them by
 * group or look one up by its picture's file name. Names and texts stay in Italian in the tables:
 * QT_TRANSLATE_NOOP only marks them for the "help" context, and help_text translates each one when
 * it is shown. The spans and pointers handed out refer to the static tables, so they stay valid
 * for the whole run.
 */
#include "qt/picture_notes.h"

#include <QCoreApplication>
#include <array>

namespace zv::qt {
namespace {

// The action panel, in the order of its two rows.
const std::array<PictureNote, 8> kActions{{
    {"Picture2", QT_TRANSLATE_NOOP("help", "Attacco fisico"),
     QT_TRANSLATE_NOOP("help",
                       "Arma il colpo: premi poi un nemico accanto al mago. Costa "
                       "l'azione, non il mana.")},
    {"Picture5", QT_TRANSLATE_NOOP("help", "Posizione difensiva"),
     QT_TRANSLATE_NOOP("help", "Il mago si difende: +5 alla resistenza fisica. Costa l'azione.")},
    {"Picture7", QT_TRANSLATE_NOOP("help", "Scatto"),
     QT_TRANSLATE_NOOP("help",
                       "Un passo in più a ogni pressione; finiti i passi, l'azione è "
                       "usata.")},
    {"Picture10", QT_TRANSLATE_NOOP("help", "Accumulazione (Carica)"),
     QT_TRANSLATE_NOOP("help", "+1 al danno di ogni magia successiva del mago. Costa l'azione.")},
    {"Picture4", QT_TRANSLATE_NOOP("help", "Meditazione"),
     QT_TRANSLATE_NOOP("help", "Ridà un decimo del mana massimo. Costa l'azione.")},
    {"Picture6", QT_TRANSLATE_NOOP("help", "Spinta"),
     QT_TRANSLATE_NOOP("help",
                       "Arma la spinta: premi poi un mago accanto per spingerlo di "
                       "una casella, magari in una trappola.")},
    {"Picture8", QT_TRANSLATE_NOOP("help", "Attacco magico di base"),
     QT_TRANSLATE_NOOP("help",
                       "Serve almeno 10 mana. Arma un proiettile: premi poi un nemico "
                       "entro 4 caselle. Costa 5 mana all'impatto.")},
    {"Picture9", QT_TRANSLATE_NOOP("help", "Scudo Magico"),
     QT_TRANSLATE_NOOP("help", "Respinge le magie dirette al mago. Costa 10 mana e l'azione.")},
}};

// The spell icons of each school, left to right.
const std::array<PictureNote, 12> kSpells{{
    {"magia_0", QT_TRANSLATE_NOOP("help", "Freccia di fuoco"),
     QT_TRANSLATE_NOOP("help", "Proiettile: premi poi un nemico entro 4 caselle. 10 mana.")},
    {"magia_1", QT_TRANSLATE_NOOP("help", "Spada di fuoco"),
     QT_TRANSLATE_NOOP("help",
                       "+1 al corpo e +5 al danno del colpo, per sempre. 10 mana e "
                       "l'azione.")},
    {"magia_2", QT_TRANSLATE_NOOP("help", "Teletrasporto"),
     QT_TRANSLATE_NOOP("help", "Serve 50 mana: premi poi una casella libera qualsiasi.")},
    {"magia_3", QT_TRANSLATE_NOOP("help", "Teletrasporto"),
     QT_TRANSLATE_NOOP("help", "Serve 50 mana: premi poi una casella libera qualsiasi.")},
    {"magia_4", QT_TRANSLATE_NOOP("help", "Teletrasporto"),
     QT_TRANSLATE_NOOP("help", "Serve 50 mana: premi poi una casella libera qualsiasi.")},
    {"magia_5", QT_TRANSLATE_NOOP("help", "Pietra magica"),
     QT_TRANSLATE_NOOP("help", "Proiettile: premi poi un nemico entro 4 caselle. 10 mana.")},
    {"magia_6", QT_TRANSLATE_NOOP("help", "Pietra magica"),
     QT_TRANSLATE_NOOP("help", "Proiettile: premi poi un nemico entro 4 caselle. 10 mana.")},
    {"magia_7", QT_TRANSLATE_NOOP("help", "Pelle di pietra"),
     QT_TRANSLATE_NOOP("help",
                       "+5 alla resistenza fisica e +1 al danno delle magie. 20 mana e "
                       "l'azione.")},
    {"magia_8", QT_TRANSLATE_NOOP("help", "Evocazione"),
     QT_TRANSLATE_NOOP("help",
                       "Serve 20 mana: premi poi una casella libera accanto al mago e "
                       "vi appare un golem.")},
    {"magia_9", QT_TRANSLATE_NOOP("help", "Magia del mare"),
     QT_TRANSLATE_NOOP("help", "Non fa nulla.")},
    {"magia_10", QT_TRANSLATE_NOOP("help", "Magia del mare"),
     QT_TRANSLATE_NOOP("help", "Non fa nulla.")},
    {"magia_11", QT_TRANSLATE_NOOP("help", "Magia del mare"),
     QT_TRANSLATE_NOOP("help", "Non fa nulla.")},
}};

// The status panel's pictures.
const std::array<PictureNote, 4> kPanel{{
    {"Picture37", QT_TRANSLATE_NOOP("help", "Punti Vita"),
     QT_TRANSLATE_NOOP("help", "A 0 il mago muore e lascia il campo.")},
    {"Picture38", QT_TRANSLATE_NOOP("help", "Punti Mana"),
     QT_TRANSLATE_NOOP("help", "Pagano le magie; la meditazione li ridà.")},
    {"Picture19", QT_TRANSLATE_NOOP("help", "Resistenza Fisica"),
     QT_TRANSLATE_NOOP("help", "Si toglie dal danno dei colpi.")},
    {"Picture21", QT_TRANSLATE_NOOP("help", "Resistenza Magica"),
     QT_TRANSLATE_NOOP("help", "Si toglie dal danno delle magie.")},
}};

}  // namespace

// Each span views a whole static table, of 8, 12 and 4 entries in turn.
std::span<const PictureNote> action_notes() {
    return kActions;
}

std::span<const PictureNote> spell_notes() {
    return kSpells;
}

std::span<const PictureNote> panel_notes() {
    return kPanel;
}

// When the language in use has no translation for a text, the Italian text itself comes back.
QString help_text(const char* italian) {
    return QCoreApplication::translate("help", italian);
}

const PictureNote* note_of(const QString& picture) {
    // Searches the actions, then the spells, then the panel, and returns the first exact,
    // case-sensitive match.
    for (const auto notes : {action_notes(), spell_notes(), panel_notes()})
        for (const PictureNote& n : notes)
            if (picture == QLatin1String(n.picture)) return &n;
    // A picture without a note gives nullptr.
    return nullptr;
}

}  // namespace zv::qt
