/*
 * Turns asset names written with backslashes or slashes into real paths below a data folder. The
 * data folder is the program's own folder or an installed data folder, whichever holds the asset
 * folders, and it is found once per run.
 */
#include "qt/asset_path.h"

#include <QCoreApplication>

namespace zv::qt {
namespace {

// The error_code overloads make an unreadable or missing folder count as holding no assets instead
// of throwing.
bool holds_assets(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "Audio", error) ||
           std::filesystem::is_directory(folder / "Mouse", error);
}

}  // namespace

// Example: "\Audio\pop.wav" under B: the leading separator gives an empty part, which is skipped,
// then "Audio" and "pop.wav" are appended, giving B/Audio/pop.wav. Doubled separators are skipped
// the same way. The `<=` lets the part after the last separator be added.
std::filesystem::path asset_path(const std::filesystem::path& base, std::string_view literal) {
    std::filesystem::path p = base;
    size_t start = 0;
    while (start <= literal.size()) {
        size_t end = literal.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = literal.size();
        if (end > start) p /= std::string(literal.substr(start, end - start));
        start = end + 1;
    }
    return p;
}

std::filesystem::path data_folder(const std::filesystem::path& program_folder,
                                  const std::filesystem::path& installed) {
    if (holds_assets(program_folder)) return program_folder;
    const std::filesystem::path data = (program_folder / installed).lexically_normal();
    return holds_assets(data) ? data : program_folder;
}

// Computed on the first call and reused after it. It needs the application object to exist, since
// applicationDirPath reads it.
std::filesystem::path data_folder() {
    static const std::filesystem::path folder = data_folder(
        QCoreApplication::applicationDirPath().toLocal8Bit().toStdString(), ZV_DATA_FROM_PROGRAM);
    return folder;
}

std::filesystem::path asset_path(std::string_view literal) {
    return asset_path(data_folder(), literal);
}

}  // namespace zv::qt
