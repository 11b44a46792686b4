// The words of the runner's script language, which recordings also use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zv {

std::string_view trim(std::string_view s);
// Splits off the first word; both parts come back trimmed.
std::pair<std::string_view, std::string_view> first_word(std::string_view s);
// A finite number in the shortest form that reads back (`113.5`, `-2`).
std::optional<double> parse_number(std::string_view s);
// Writes a finite number in that shortest form.
std::string number_text(double d);
// The length of the well-formed UTF-8 sequence that starts `s`, or 0 when
// its first byte starts none.
size_t utf8_sequence(std::string_view s);
// A whole number written in digits alone, with a leading `-` when allowed.
std::optional<int64_t> parse_whole(std::string_view s, bool allow_sign);

}  // namespace zv
