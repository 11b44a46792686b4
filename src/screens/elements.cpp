#include "screens/elements.h"

#include <array>

#include "actions/action_panel.h"
#include "actions/spell_book.h"
#include "battle/turns.h"

namespace zv {
namespace {

using enum Window;

// A battle-screen button whose handler acts on the battle alone.
template <void (*click)(Battle&)>
void on_battle(Program& p, int) {
    click(p.battle);
}

void nothing(Program&, int) {}

void magia(Program& p, int i) {
    magia_Click(p.battle, i);
}

void gioca(Program& p, int) {
    p.show(Livello);
    p.hide(Startmenu);
}

void stat_piu(Program& p, int i) {
    p.gruppo.StatPiu_Click(i);
}

void stat_meno(Program& p, int i) {
    p.gruppo.StatMeno_Click(i);
}

void resetta(Program& p, int) {
    p.gruppo.Resetta_Click();
}

void casuali(Program& p, int) {
    p.gruppo.Casuali_Click(p.battle.rng);
}

void avanti(Program& p, int) {
    p.gruppo.Avanti_Click();
}

constexpr std::array kElements{
    Element{Livello, "Picture2", -1, "", on_battle<Picture2_Click>},
    Element{Livello, "Picture4", -1, "", on_battle<Picture4_Click>},
    Element{Livello, "Picture5", -1, "", on_battle<Picture5_Click>},
    Element{Livello, "Picture6", -1, "", on_battle<Picture6_Click>},
    Element{Livello, "Picture7", -1, "", on_battle<Picture7_Click>},
    Element{Livello, "Picture8", -1, "", on_battle<Picture8_Click>},
    Element{Livello, "Picture9", -1, "", on_battle<Picture9_Click>},
    Element{Livello, "Picture10", -1, "", on_battle<Picture10_Click>},
    Element{Livello, "magia", 0, "", magia},
    Element{Livello, "magia", 1, "", magia},
    Element{Livello, "magia", 2, "", magia},
    Element{Livello, "magia", 3, "", magia},
    Element{Livello, "magia", 4, "", magia},
    Element{Livello, "magia", 5, "", magia},
    Element{Livello, "magia", 6, "", magia},
    Element{Livello, "magia", 7, "", magia},
    Element{Livello, "magia", 8, "", magia},
    Element{Livello, "magia", 9, "", magia},
    Element{Livello, "magia", 10, "", magia},
    Element{Livello, "magia", 11, "", magia},
    Element{Livello, "Command1", -1, "Passa turno", on_battle<Command1_Click>},
    Element{Startmenu, "Command1", -1, "Crea Squadra", nothing},
    Element{Startmenu, "Command2", -1, "Carica Squadra", nothing},
    Element{Startmenu, "Command3", -1, "Gioca", gioca},
    Element{gruppo, "StatPiu", 0, "+", stat_piu},
    Element{gruppo, "StatPiu", 1, "+", stat_piu},
    Element{gruppo, "StatPiu", 2, "+", stat_piu},
    Element{gruppo, "StatPiu", 3, "+", stat_piu},
    Element{gruppo, "StatPiu", 4, "+", stat_piu},
    Element{gruppo, "StatMeno", 0, "-", stat_meno},
    Element{gruppo, "StatMeno", 1, "-", stat_meno},
    Element{gruppo, "StatMeno", 2, "-", stat_meno},
    Element{gruppo, "StatMeno", 3, "-", stat_meno},
    Element{gruppo, "StatMeno", 4, "-", stat_meno},
    Element{gruppo, "Command1", -1, "Resetta STAT", resetta},
    Element{gruppo, "Command2", -1, "Casuali", casuali},
    Element{gruppo, "Command3", -1, "<<<", nothing},
    Element{gruppo, "Command4", -1, ">>>", avanti},
};

}  // namespace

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
