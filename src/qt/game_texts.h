// The texts of the game in the language the player chose. The rules write their
// texts in Italian (captions, tooltips, message boxes); the windows show each
// through the translation whose key is that Italian text. Without a translation
// the Italian text shows unchanged.
#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace zv::qt {

// The text in the language in use.
QString game_text(std::string_view italian);

// Every Italian text that the rules may show, each once.
std::span<const char* const> game_texts();

}  // namespace zv::qt
