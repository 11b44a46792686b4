#include <array>

#include "screens/program.h"

namespace zv {
namespace {

using enum Window;

constexpr std::array kElements{
    Element{Livello, "Picture2", -1, ""},
    Element{Livello, "Picture4", -1, ""},
    Element{Livello, "Picture5", -1, ""},
    Element{Livello, "Picture6", -1, ""},
    Element{Livello, "Picture7", -1, ""},
    Element{Livello, "Picture8", -1, ""},
    Element{Livello, "Picture9", -1, ""},
    Element{Livello, "Picture10", -1, ""},
    Element{Livello, "magia", 0, ""},
    Element{Livello, "magia", 1, ""},
    Element{Livello, "magia", 2, ""},
    Element{Livello, "magia", 3, ""},
    Element{Livello, "magia", 4, ""},
    Element{Livello, "magia", 5, ""},
    Element{Livello, "magia", 6, ""},
    Element{Livello, "magia", 7, ""},
    Element{Livello, "magia", 8, ""},
    Element{Livello, "magia", 9, ""},
    Element{Livello, "magia", 10, ""},
    Element{Livello, "magia", 11, ""},
    Element{Livello, "Command1", -1, "Passa turno"},
    Element{Startmenu, "Command1", -1, "Crea Squadra"},
    Element{Startmenu, "Command2", -1, "Carica Squadra"},
    Element{Startmenu, "Command3", -1, "Gioca"},
    Element{gruppo, "StatPiu", 0, "+"},
    Element{gruppo, "StatPiu", 1, "+"},
    Element{gruppo, "StatPiu", 2, "+"},
    Element{gruppo, "StatPiu", 3, "+"},
    Element{gruppo, "StatPiu", 4, "+"},
    Element{gruppo, "StatMeno", 0, "-"},
    Element{gruppo, "StatMeno", 1, "-"},
    Element{gruppo, "StatMeno", 2, "-"},
    Element{gruppo, "StatMeno", 3, "-"},
    Element{gruppo, "StatMeno", 4, "-"},
    Element{gruppo, "Command1", -1, "Resetta STAT"},
    Element{gruppo, "Command2", -1, "Casuali"},
    Element{gruppo, "Command3", -1, "<<<"},
    Element{gruppo, "Command4", -1, ">>>"},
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
