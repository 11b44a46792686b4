// What the player sees of the screens besides the drawing surfaces: captions,
// bars, frame colours, visible icons, the pointer. The rules write it; the
// window layer only shows it.
#pragma once

#include <array>
#include <string>

#include "platform/sheets.h"

namespace zv {

// The spell book's icons, three for each of the four schools.
inline constexpr int kSpellIcons = 12;

struct ProgressBar {
    double max = 100;
    double value = 0;
    // The value as the bar shows it: within 0 and its maximum.
    double shown() const;
    friend bool operator==(const ProgressBar&, const ProgressBar&) = default;
};

struct LivelloScreen {
    std::string Label1 = "100";  // mana now
    std::string Label4 = "100";  // mana maximum
    std::string Label5 = "Salvorn";
    std::string Label6 = "100";  // hit points now
    std::string Label8 = "100";  // hit points maximum
    std::string label_difesa_fisica = "5";
    std::string label_difesa_magica = "5";
    std::string label_tipo_mago = "Mago del fuoco";
    ProgressBar Hpbar;
    ProgressBar MpBar;

    // The twelve spell icons: visibility and place in the window.
    std::array<bool, kSpellIcons> magia_visible{};
    std::array<int, kSpellIcons> magia_left{};
    std::array<int, kSpellIcons> magia_top{};

    // The portrait column: names and frame colours (Shape1(1) to Shape1(6)).
    std::array<std::string, 6> nome{};
    std::array<Rgb, 6> Shape1_fill{};
    std::array<Rgb, 6> Shape1_border{};

    bool pointer_custom = false;
    std::string pointer_file;

    LivelloScreen();
    friend bool operator==(const LivelloScreen&, const LivelloScreen&) = default;
};

}  // namespace zv
