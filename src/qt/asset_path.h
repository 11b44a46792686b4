// Where the files that the game reads at run time live: the `Audio` and `Mouse`
// folders beside the program in the build tree, or in the installed data
// folder found from the program's own place.
#pragma once

#include <filesystem>
#include <string_view>

namespace zv::qt {

// The file named by a literal such as "\Audio\pop.wav", below `base`: the
// literal's parts joined with the platform's separator, their case kept.
std::filesystem::path asset_path(const std::filesystem::path& base, std::string_view literal);

// The folder that holds `Audio` and `Mouse` for a program in `program_folder`:
// the program's own folder when they lie beside it, else the installed data
// folder (`installed`, relative to the program's folder) when they lie there,
// else the program's folder.
std::filesystem::path data_folder(const std::filesystem::path& program_folder,
                                  const std::filesystem::path& installed);

// The running program's data folder.
std::filesystem::path data_folder();

// The file named by a literal in the running program's data folder.
std::filesystem::path asset_path(std::string_view literal);

}  // namespace zv::qt
