/*
 * Tables every clickable element of the start menu, the party screen and the battle screen, each
 * tied to a handler that takes the program and the element's index. Handlers that only touch the
 * battle are built from one template. Lookups scan the table in order, either by screen, name and
 * index or by screen and caption. The status panel's icons sit in a separate table that has
 * tooltips and no handlers.
 */
#include "screens/elements.h"

#include <array>

#include "actions/action_panel.h"
#include "actions/spell_book.h"
#include "battle/schools.h"
#include "battle/turns.h"

namespace zv {
namespace {

using enum Window;

// A battle-screen button whose handler acts on the battle alone.
template <void (*click)(Battle&)>
void on_battle(Program& p, int) {
    // Each instantiation is a plain function that matches `Element::on_click`; it drops the index.
    click(p.battle);
}

// Used by the buttons that do nothing when clicked: "Crea Squadra", "Carica Squadra" and "<<<".
void nothing(Program&, int) {}

void magia_click(Program& p, int i) {
    magia_Click(p.battle, i);
}

void gioca_click(Program& p, int) {
    // The battle window is shown before the start menu is hidden.
    p.show(Livello);
    p.hide(Startmenu);
}

void stat_piu_click(Program& p, int i) {
    p.gruppo.StatPiu_Click(i);
}

void stat_meno_click(Program& p, int i) {
    p.gruppo.StatMeno_Click(i);
}

void resetta_click(Program& p, int) {
    p.gruppo.Resetta_Click();
}

void casuali_click(Program& p, int) {
    // The random statistics draw from the battle's generator, so they move on that same sequence.
    p.gruppo.Casuali_Click(p.battle.rng);
}

void avanti_click(Program& p, int) {
    p.gruppo.Avanti_Click();
}

// An action-panel button: a 32 x 32 picture at (x, y).
constexpr Element action(std::string_view name, int x, int y, std::string_view tooltip,
                         void (*on_click)(Program&, int)) {
    // Action buttons have no control array (index -1) and no caption, as befits pictures.
    return {Livello, name, -1, "", {x, y, 32, 32}, tooltip, on_click};
}

// Spell icon magia(i): the level setup and the panel refresh move it into its row.
constexpr Element spell(int i) {
    // All twelve icons start at the same place (616, 320). The tooltip comes from `spell_icon(i)`
    // while the table is built at compile time.
    return {Livello, "magia", i, "", {616, 320, 32, 32}, spell_icon(i).tooltip, magia_click};
}

// The party screen's buttons that lower and raise statistic i.
constexpr Element stat_meno(int i) {
    // The rows are 40 pixels apart from y 288, so statistic 2 stands at y 368. "-" is at x 104 and
    // "+" at x 168.
    return {gruppo, "StatMeno", i, "-", {104, 288 + 40 * i, 25, 25}, "", stat_meno_click};
}
constexpr Element stat_piu(int i) {
    return {gruppo, "StatPiu", i, "+", {168, 288 + 40 * i, 25, 25}, "", stat_piu_click};
}

// The same name, such as Command1, appears on several screens, and only the screen tells them
// apart in the lookups.
constexpr std::array kElements{
    action("Picture2", 608, 224,
           "Attacco fisico : Il mago usa questo attacco quando è adiacente al nemico e non vuole "
           "sprecare mana",
           on_battle<Picture2_Click>),
    action("Picture4", 608, 264, "Meditazione : Ripristina una % dei punti mana del mago",
           on_battle<Picture4_Click>),
    action("Picture5", 640, 224,
           "Posizione difensiva : Garantisce l'assorbimento di una piccola % di eventuale danno "
           "subito ma non costa mana.",
           on_battle<Picture5_Click>),
    action("Picture6", 640, 264,
           "Spinta : Utile per spingere un nemico adiacente dentro una trappola o un fosso!",
           on_battle<Picture6_Click>),
    action("Picture7", 672, 224,
           "Scatto : Permette di muoversi di 2 caselle in piu' oltre al normale movimento",
           on_battle<Picture7_Click>),
    action("Picture8", 672, 264,
           "Attacco magico di base : 5 Mp    5-10 Danno base  Raggio di azione 4",
           on_battle<Picture8_Click>),
    action("Picture9", 704, 264,
           "Scudo Magico : Respinge le magie di attacco dirette sul proprio mago . 10 MP ogni "
           "turno che lo scudo rimane attivo.",
           on_battle<Picture9_Click>),
    action("Picture10", 704, 224,
           "Accumulazione (Carica) : Aumenta il danno di 1 della successiva magia lanciata",
           on_battle<Picture10_Click>),
    spell(0),
    spell(1),
    spell(2),
    spell(3),
    spell(4),
    spell(5),
    spell(6),
    spell(7),
    spell(8),
    spell(9),
    spell(10),
    spell(11),
    Element{
        Livello, "Command1", -1, "Passa turno", {600, 536, 145, 49}, "", on_battle<Command1_Click>},
    Element{Startmenu, "Command1", -1, "Crea Squadra", {48, 120, 121, 57}, "", nothing},
    Element{Startmenu, "Command2", -1, "Carica Squadra", {48, 184, 121, 57}, "", nothing},
    Element{Startmenu, "Command3", -1, "Gioca", {48, 248, 121, 57}, "", gioca_click},
    stat_piu(0),
    stat_piu(1),
    stat_piu(2),
    stat_piu(3),
    stat_piu(4),
    stat_meno(0),
    stat_meno(1),
    stat_meno(2),
    stat_meno(3),
    stat_meno(4),
    Element{gruppo, "Command1", -1, "Resetta STAT", {8, 488, 89, 41}, "", resetta_click},
    Element{gruppo, "Command2", -1, "Casuali", {112, 488, 89, 41}, "", casuali_click},
    Element{gruppo, "Command3", -1, "<<<", {8, 552, 113, 41}, "", nothing},
    Element{gruppo, "Command4", -1, ">>>", {520, 552, 113, 41}, "", avanti_click},
};

// The status panel's four icons, placed in the panel's own coordinates.
constexpr std::array kPanelIcons{
    PanelIcon{
        "Picture37", {8, 104, 25, 24}, "Punti Vita : HP . Se arrivano a 0 il vostro mago è morto!"},
    PanelIcon{"Picture38",
              {8, 128, 32, 32},
              "Punti Mana : MP . Servono per lanciare le magie... senza mana il mago non puo' "
              "lanciare magie.. è consigliabile meditare se questo valore è prossimo allo zero."},
    PanelIcon{"Picture19",
              {8, 168, 32, 32},
              "Resistenza Fisica (Robustezza) : Indica quanto è resistente il mago agli attacchi "
              "fisici. Piu' è alto il valore meno danno fisico subira' il mago."},
    PanelIcon{"Picture21",
              {64, 168, 32, 32},
              "Resistenza Magica : Indica quanto è resistente il mago agli attacchi magici. Piu' è "
              "alto il valore meno danno da magia subira' il mago."},
};

}  // namespace

std::span<const Element> elements() {
    return kElements;
}

std::span<const PanelIcon> panel_icons() {
    return kPanelIcons;
}

// Non-array elements are found with index -1. The first match in table order is returned, or
// nullptr when none matches.
const Element* find_element(Window screen, std::string_view name, int index) {
    for (const auto& e : kElements)
        if (e.screen == screen && e.name == name && e.index == index) return &e;
    return nullptr;
}

const Element* find_element_by_caption(Window screen, std::string_view caption) {
    for (const auto& e : kElements)
        if (e.screen == screen && !e.caption.empty() && e.caption == caption) return &e;
    return nullptr;
}

}  // namespace zv
