// The fields of the battle screen's model and of the party screen's that the
// runner's `dump` shows and its `set` writes, each listed once, in the order
// the dump shows them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/screen_model.h"
#include "screens/gruppo.h"

namespace zv {

// A field of a model under its name in paths, and whether `set` may write it.
template <class Model, class... Types>
struct ModelField {
    std::string_view name;
    std::variant<Types Model::*...> member;
    bool settable = true;
};

using ScreenField = ModelField<LivelloScreen, std::string, std::array<std::string, 6>, ProgressBar,
                               std::array<bool, kSpellIcons>, std::array<Rgb, 6>>;
using GruppoField =
    ModelField<Gruppo, Whole16, std::string, std::array<double, 5>, std::array<std::string, 5>>;

// The battle screen's captions, bars, spell icons and portrait column; the
// pointer, kept in the same model, is shown apart.
std::span<const ScreenField> screen_fields();
// The party screen's figures and captions; its wizard record is shown apart.
std::span<const GruppoField> gruppo_fields();

}  // namespace zv
