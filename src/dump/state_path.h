// Paths into the game's state, as the runner's dump and set take them:
// `maghi(3).hp`, `occupante(4,5)`, `proiettili.x`, `screen.Label6`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct Segment {
    std::string name;
    std::vector<long> index;  // the numbers in parentheses, if any
};
using Path = std::vector<Segment>;

// Nothing when the text is not a well-formed path.
std::optional<Path> parse_path(std::string_view text);

}  // namespace zv
