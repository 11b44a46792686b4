// Where the files that the game reads at run time live: the `Audio` and `Mouse`
// folders beside the program.
#pragma once

#include <filesystem>
#include <string_view>

namespace zv::qt {

// The file named by a literal such as "\Audio\pop.wav", below `base`: the
// literal's parts joined with the platform's separator, their case kept.
std::filesystem::path asset_path(const std::filesystem::path& base, std::string_view literal);

// The same below the folder that holds the running program.
std::filesystem::path asset_path(std::string_view literal);

}  // namespace zv::qt
