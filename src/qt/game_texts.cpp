/*
 * Keeps the game's Italian texts in one list for the translation tools and finds their
 * translations at run time. QT_TRANSLATE_NOOP only marks a string for lupdate under the context
 * "game" and yields it unchanged, so kTexts is a plain array of the Italian strings themselves. A
 * lookup finds a translation only with the same context and exactly the same text, spaces and line
 * breaks included. Callers pass the Italian text they show and get back the loaded translator's
 * text, or the Italian when none matches.
 */
#include "qt/game_texts.h"

#include <QCoreApplication>
#include <array>

namespace zv::qt {
namespace {

// The translators' list: lupdate reads the texts from here.
const std::array kTexts{
    // The battle screen's turn button and the hidden screens' buttons.
    QT_TRANSLATE_NOOP("game", "Passa turno"),
    QT_TRANSLATE_NOOP("game", "Crea Squadra"),
    QT_TRANSLATE_NOOP("game", "Carica Squadra"),
    QT_TRANSLATE_NOOP("game", "Gioca"),
    QT_TRANSLATE_NOOP("game", "Resetta STAT"),
    QT_TRANSLATE_NOOP("game", "Casuali"),
    // The action panel.
    QT_TRANSLATE_NOOP("game",
                      "Attacco fisico : Il mago usa questo attacco quando è adiacente al nemico e "
                      "non vuole sprecare mana"),
    QT_TRANSLATE_NOOP("game", "Meditazione : Ripristina una % dei punti mana del mago"),
    QT_TRANSLATE_NOOP("game",
                      "Posizione difensiva : Garantisce l'assorbimento di una piccola % di "
                      "eventuale danno subito ma non costa mana."),
    QT_TRANSLATE_NOOP("game",
                      "Spinta : Utile per spingere un nemico adiacente dentro una trappola o un "
                      "fosso!"),
    QT_TRANSLATE_NOOP("game",
                      "Scatto : Permette di muoversi di 2 caselle in piu' oltre al normale "
                      "movimento"),
    QT_TRANSLATE_NOOP("game",
                      "Attacco magico di base : 5 Mp    5-10 Danno base  Raggio di azione 4"),
    QT_TRANSLATE_NOOP("game",
                      "Scudo Magico : Respinge le magie di attacco dirette sul proprio mago . 10 "
                      "MP ogni turno che lo scudo rimane attivo."),
    QT_TRANSLATE_NOOP("game",
                      "Accumulazione (Carica) : Aumenta il danno di 1 della successiva magia "
                      "lanciata"),
    // The spell icons.
    QT_TRANSLATE_NOOP("game", " Freccia di fuoco : 10 Mp    15-20 Danno base  Raggio di azione 4"),
    QT_TRANSLATE_NOOP("game",
                      "Spada di fuoco : 10 Mp  - Aumenta il danno fisico del bastone del mago di "
                      "2 in modo permanente"),
    QT_TRANSLATE_NOOP("game",
                      "Teletrasporto : 50 mp - Puoi spostarti dove vuoi in qualsiasi punto della "
                      "mappa in modo istantaneo"),
    QT_TRANSLATE_NOOP("game", "Pietra magica : 10 Mp    12-17 Danno base  Raggio di azione 4"),
    QT_TRANSLATE_NOOP("game",
                      "Pelle di pietra : 20 mana - Aggiunge al mago 3 punti di resistenza "
                      "permanente ai danni fisici"),
    // The schools, as the status panel names them.
    QT_TRANSLATE_NOOP("game", "Mago del fuoco"),
    QT_TRANSLATE_NOOP("game", "Mago del cielo"),
    QT_TRANSLATE_NOOP("game", "Mago della terra"),
    QT_TRANSLATE_NOOP("game", "Mago del mare"),
    // The message boxes.
    QT_TRANSLATE_NOOP("game", "Non hai abbastanza mana!!!"),
    QT_TRANSLATE_NOOP("game", "Sei gia' al max del mana!!!"),
    // The status panel's icons.
    QT_TRANSLATE_NOOP("game", "Punti Vita : HP . Se arrivano a 0 il vostro mago è morto!"),
    QT_TRANSLATE_NOOP("game",
                      "Punti Mana : MP . Servono per lanciare le magie... senza mana il mago non "
                      "puo' lanciare magie.. è consigliabile meditare se questo valore è "
                      "prossimo allo zero."),
    QT_TRANSLATE_NOOP("game",
                      "Resistenza Fisica (Robustezza) : Indica quanto è resistente il mago agli "
                      "attacchi fisici. Piu' è alto il valore meno danno fisico subira' il mago."),
    QT_TRANSLATE_NOOP("game",
                      "Resistenza Magica : Indica quanto è resistente il mago agli attacchi "
                      "magici. Piu' è alto il valore meno danno da magia subira' il mago."),
    // The match rules: the banner, the battle log and its button, the mark of a
    // wizard that is out.
    QT_TRANSLATE_NOOP("game", "Tocca alla\n%1"),
    QT_TRANSLATE_NOOP("game", "Squadra %1"),
    QT_TRANSLATE_NOOP("game", "Vince la squadra 1!"),
    QT_TRANSLATE_NOOP("game", "Vince la squadra 2!"),
    QT_TRANSLATE_NOOP("game", "Pareggio!"),
    QT_TRANSLATE_NOOP("game", "Cronaca (L)"),
    QT_TRANSLATE_NOOP("game", "Cronaca della battaglia"),
    QT_TRANSLATE_NOOP("game", "FUORI"),
    QT_TRANSLATE_NOOP("game", "Passa turno: tocca alla squadra %1"),
    QT_TRANSLATE_NOOP("game", "%1 cade in una trappola: %2"),
    QT_TRANSLATE_NOOP("game", "%1 colpisce %2 con la magia: %3"),
    QT_TRANSLATE_NOOP("game", "%1 colpisce %2: %3"),
    QT_TRANSLATE_NOOP("game", "%1 è fuori dal campo"),
    QT_TRANSLATE_NOOP("game", "%1 è morto"),
    QT_TRANSLATE_NOOP("game", "%1 PV"),
    QT_TRANSLATE_NOOP("game", "la creatura evocata"),
    QT_TRANSLATE_NOOP("game", "mago %1"),
    // Online play: the match's window and the state of its link.
    QT_TRANSLATE_NOOP("game", "Zorvalis - partita in rete"),
    QT_TRANSLATE_NOOP("game", "Squadra 1 (host). Codice d'invito:"),
    QT_TRANSLATE_NOOP("game", "Squadra 2 (ospite)."),
    QT_TRANSLATE_NOOP("game", "Collegamento al broker…"),
    QT_TRANSLATE_NOOP("game", "Collegamento perso: nuovo tentativo…"),
    QT_TRANSLATE_NOOP("game", "In attesa dell'host…"),
    QT_TRANSLATE_NOOP("game", "Tocca a te."),
    QT_TRANSLATE_NOOP("game", "In attesa dell'avversario…"),
    QT_TRANSLATE_NOOP("game", "Tocca all'avversario."),
    QT_TRANSLATE_NOOP("game", "Collegamento chiuso: messaggio non valido dall'avversario."),
    QT_TRANSLATE_NOOP("game", "Partita interrotta: le due partite divergono al comando %1."),
    QT_TRANSLATE_NOOP("game", "Freccia di fuoco"),
    QT_TRANSLATE_NOOP("game", "Spada di fuoco"),
    QT_TRANSLATE_NOOP("game", "Teletrasporto"),
    QT_TRANSLATE_NOOP("game", "Pietra magica"),
    QT_TRANSLATE_NOOP("game", "Pelle di pietra"),
    QT_TRANSLATE_NOOP("game", "Evocazione"),
    // The hidden windows' captions.
    QT_TRANSLATE_NOOP("game", "Formazione gruppo"),
    QT_TRANSLATE_NOOP("game", "Se Mi Vedi è un BUG!"),
};

}  // namespace

// A string_view does not promise a terminating null, so the view is copied into a QByteArray,
// whose constData is null-terminated, before it reaches translate. A view of just the first five
// characters of "Gioca…" thus passes "Gioca". The Italian text is the key byte for byte: " Freccia
// di fuoco : …" with its leading space is a different entry from "Freccia di fuoco". A text such
// as "Squadra %1" must be looked up with its placeholder still in it, because a filled-in text
// matches no entry.
QString game_text(std::string_view italian) {
    // translate reads the text as UTF-8. When no installed translator holds it under "game",
    // translate returns the text itself, so an untranslated game still shows its Italian.
    return QCoreApplication::translate("game",
                                       QByteArray(italian.data(), italian.size()).constData());
}

// Gives every marked text in list order, for code that walks the whole set rather than one text.
// The span views the array itself, which lives as long as the program, so the span stays valid.
std::span<const char* const> game_texts() {
    // std::array's deduction decays each literal to const char*, so the array holds pointers to
    // the literals and converts straight into a span of const char* const.
    return kTexts;
}

}  // namespace zv::qt
