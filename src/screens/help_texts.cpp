/*
 * Holds every text of the help screen as constant tables, each passed through `translatable` with
 * the "help" context: the rules in brief, a note for each action, spell and status-panel picture,
 * and the list of keys. `help_texts` hands out the whole bundle, and `note_of` finds one picture's
 * note across the three picture tables.
 */
#include "screens/help_texts.h"

#include <array>

namespace zv {
namespace {

// The action panel, in the order of its two rows.
const std::array<PictureNote, 8> kActions{{
    {"Picture2", translatable("help", "Attacco fisico"),
     translatable("help",
                  "Arma il colpo: premi poi un nemico accanto al mago. Costa "
                  "l'azione, non il mana.")},
    {"Picture5", translatable("help", "Posizione difensiva"),
     translatable("help", "Il mago si difende: +5 alla resistenza fisica. Costa l'azione.")},
    {"Picture7", translatable("help", "Scatto"),
     translatable("help",
                  "Un passo in più a ogni pressione; finiti i passi, l'azione è "
                  "usata.")},
    {"Picture10", translatable("help", "Accumulazione (Carica)"),
     translatable("help", "+1 al danno di ogni magia successiva del mago. Costa l'azione.")},
    {"Picture4", translatable("help", "Meditazione"),
     translatable("help", "Ridà un decimo del mana massimo. Costa l'azione.")},
    {"Picture6", translatable("help", "Spinta"),
     translatable("help",
                  "Arma la spinta: premi poi un mago accanto per spingerlo di "
                  "una casella, magari in una trappola.")},
    {"Picture8", translatable("help", "Attacco magico di base"),
     translatable("help",
                  "Serve almeno 10 mana. Arma un proiettile: premi poi un nemico "
                  "entro 4 caselle. Costa 5 mana all'impatto.")},
    {"Picture9", translatable("help", "Scudo Magico"),
     translatable("help", "Respinge le magie dirette al mago. Costa 10 mana e l'azione.")},
}};

// What the icons of one spell say, where several icons show it.
constexpr const char* kProjectile =
    translatable("help", "Proiettile: premi poi un nemico entro 4 caselle. 10 mana.");
// Its picture is left empty; `on` stamps a name onto a copy, so this one note serves magia_2 to
// magia_4.
constexpr PictureNote kTeleport{"", translatable("help", "Teletrasporto"),
                                translatable("help",
                                             "Serve 50 mana: premi poi una casella libera "
                                             "qualsiasi.")};
// The magic stone shares the projectile text with magia_0.
constexpr PictureNote kStone{"", translatable("help", "Pietra magica"), kProjectile};
// All three icons of this school share this note.
constexpr PictureNote kSea{"", translatable("help", "Magia del mare"),
                           translatable("help", "Non fa nulla.")};

// The note is taken by value, so the shared constant stays untouched and each call returns its own
// copy.
constexpr PictureNote on(const char* picture, PictureNote note) {
    note.picture = picture;
    return note;
}

// The spell icons of each school, left to right.
const std::array<PictureNote, 12> kSpells{{
    {"magia_0", translatable("help", "Freccia di fuoco"), kProjectile},
    {"magia_1", translatable("help", "Spada di fuoco"),
     translatable("help",
                  "+1 al corpo e +5 al danno del colpo, per sempre. 10 mana e "
                  "l'azione.")},
    on("magia_2", kTeleport),
    on("magia_3", kTeleport),
    on("magia_4", kTeleport),
    on("magia_5", kStone),
    on("magia_6", kStone),
    {"magia_7", translatable("help", "Pelle di pietra"),
     translatable("help",
                  "+5 alla resistenza fisica e +1 al danno delle magie. 20 mana e "
                  "l'azione.")},
    {"magia_8", translatable("help", "Evocazione"),
     translatable("help",
                  "Serve 20 mana: premi poi una casella libera accanto al mago e "
                  "vi appare un golem.")},
    on("magia_9", kSea),
    on("magia_10", kSea),
    on("magia_11", kSea),
}};

// The status panel's pictures.
const std::array<PictureNote, 4> kPanel{{
    {"Picture37", translatable("help", "Punti Vita"),
     translatable("help", "A 0 il mago muore e lascia il campo.")},
    {"Picture38", translatable("help", "Punti Mana"),
     translatable("help", "Pagano le magie; la meditazione li ridà.")},
    {"Picture19", translatable("help", "Resistenza Fisica"),
     translatable("help", "Si toglie dal danno dei colpi.")},
    {"Picture21", translatable("help", "Resistenza Magica"),
     translatable("help", "Si toglie dal danno delle magie.")},
}};

// The element type is whatever `translatable` returns, deduced from the initialisers.
const std::array kRules{
    translatable("help",
                 "Due giocatori si passano il mouse o la tastiera: ciascuno comanda "
                 "quattro maghi. La squadra 1 ha l'anello pieno blu sotto i piedi, la "
                 "squadra 2 l'anello rosso tratteggiato."),
    translatable("help",
                 "Premi un tuo mago per sceglierlo: le caselle blu mostrano dove può "
                 "camminare. Una camminata costa la sua lunghezza in linea retta."),
    translatable("help",
                 "Ogni mago ha un'azione per turno: scegline una a destra, poi premi il "
                 "bersaglio sul campo. Premere di nuovo il mago annulla l'azione armata."),
    translatable("help",
                 "Le trappole colpiscono chi ci sta sopra e un secondo dopo lo "
                 "sbalzano via. Un mago a 0 punti vita muore."),
    translatable("help",
                 "«Passa turno» ridà a ogni mago l'azione e i passi: è il turno "
                 "dell'altro giocatore."),
};

// Q W E R and A S D F follow `kActions` in order, matching the action panel's top row (Picture2,
// 5, 7, 10) and its bottom row (Picture4, 6, 8, 9). The key names Tab, Esc and the single letters
// are not translated; the arrow and Return key names are.
const std::array kKeys{
    KeyHelp{translatable("help", "Frecce"),
            translatable("help",
                         "Spostano il cursore sul campo; il puntatore cambia come "
                         "sotto il mouse.")},
    KeyHelp{translatable("help", "Invio"),
            translatable("help", "Preme la casella sotto il cursore, come un clic.")},
    KeyHelp{"Tab", translatable("help", "Sceglie il prossimo tuo mago che può ancora agire.")},
    KeyHelp{"Esc", translatable("help", "Annulla l'azione armata, come premere il mago.")},
    KeyHelp{"Q", translatable("help", "Attacco fisico")},
    KeyHelp{"W", translatable("help", "Posizione difensiva")},
    KeyHelp{"E", translatable("help", "Scatto")},
    KeyHelp{"R", translatable("help", "Accumulazione (Carica)")},
    KeyHelp{"A", translatable("help", "Meditazione")},
    KeyHelp{"S", translatable("help", "Spinta")},
    KeyHelp{"D", translatable("help", "Attacco magico di base")},
    KeyHelp{"F", translatable("help", "Scudo Magico")},
    KeyHelp{"1 2 3", translatable("help", "Le tre magie del mago, da sinistra a destra.")},
    KeyHelp{"P", translatable("help", "Passa turno")},
    KeyHelp{"Ctrl+Z", translatable("help",
                                   "Annulla l'ultima camminata (regole della "
                                   "partita).")},
    KeyHelp{"L", translatable("help",
                              "Apre o chiude la cronaca della battaglia (regole della "
                              "partita).")},
    KeyHelp{"F1", translatable("help", "Apre questo aiuto.")},
    KeyHelp{"F11", translatable("help", "Schermo intero sì o no.")},
};

// Three parts, each with its own picture table; only the spells part has an introduction.
// `note_of` searches them in this order.
const std::array kParts{
    HelpPart{translatable("help", "Le azioni"), "", kActions},
    HelpPart{translatable("help", "Le magie"),
             translatable("help",
                          "Si vedono le tre icone della scuola del mago: fuoco, cielo, terra, "
                          "mare."),
             kSpells},
    HelpPart{translatable("help", "Il pannello del mago"), "", kPanel},
};

// Filled positionally in the bundle's field order: two titles, the rules heading and the rules,
// the parts, then the keys heading and the keys.
const HelpTexts kHelp{
    translatable("help", "Zorvalis - Aiuto"),
    translatable("help", "Aiuto"),
    translatable("help", "Regole in breve"),
    kRules,
    kParts,
    translatable("help", "I tasti"),
    kKeys,
};

}  // namespace

const HelpTexts& help_texts() {
    // The bundle is a namespace-scope constant, so the reference stays valid for the rest of the
    // program.
    return kHelp;
}

// Compares by text. Every picture name appears once across the three tables, so the first match is
// the only one.
const PictureNote* note_of(std::string_view picture) {
    for (const HelpPart& part : kParts)
        for (const PictureNote& n : part.pictures)
            if (picture == n.picture) return &n;
    // Returned for any picture that has no note, such as a button name like Command1.
    return nullptr;
}

}  // namespace zv
