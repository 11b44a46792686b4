// The clickable elements of the screens, each with what a click on it does.
#pragma once

#include <span>
#include <string_view>

#include "platform/platform.h"
#include "screens/program.h"

namespace zv {

// A clickable element of a screen: its name, its index in its control array
// (-1 when it has none), its caption (empty on a picture), where it stands in
// its window, its tooltip (empty: none) and its click handler, which is given
// the element's index.
struct Element {
    Window screen;
    std::string_view name;
    int index;
    std::string_view caption;
    Rect place;
    std::string_view tooltip;
    void (*on_click)(Program& program, int index);
};

// Every element of every screen.
std::span<const Element> elements();

// A fixed picture of the battle screen with its tooltip, which nothing changes
// and no click reaches: the status panel's four icons, placed in the panel.
struct PanelIcon {
    std::string_view name;
    Rect place;
    std::string_view tooltip;
};
std::span<const PanelIcon> panel_icons();

// Finds an element by name and index (`Picture8`, `magia(7)`) or by caption.
const Element* find_element(Window screen, std::string_view name, int index);
const Element* find_element_by_caption(Window screen, std::string_view caption);

}  // namespace zv
