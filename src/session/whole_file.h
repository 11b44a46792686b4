// Files the game writes whole: written to a new file in the same folder, then
// renamed over the target, so that an older complete file is never emptied nor
// left half-written by a crash or a full disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Writes `text` as the whole of `path`; returns why it failed, if it did. A
// target that is not a regular file (a terminal, a pipe) is written in place.
std::optional<std::string> write_whole_file(const std::string& path, std::string_view text);

// Why `path` could not be written as a whole file, checked without touching
// it: an empty name, a folder, a folder that is missing or closed to writing.
std::optional<std::string> unwritable(const std::string& path);

}  // namespace zv
