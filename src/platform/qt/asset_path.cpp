/*
 * Builds a file path from a backslash literal below a base folder, which is the program's folder
 * by default.
 */
#include "platform/qt/asset_path.h"

#include <QCoreApplication>

namespace zv::qt {

std::filesystem::path asset_path(const std::filesystem::path& base, std::string_view literal) {
    std::filesystem::path p = base;
    size_t start = 0;
    // Empty parts are skipped: \Audio\pop.wav splits into "", "Audio" and "pop.wav" and yields
    // base/Audio/pop.wav.
    while (start <= literal.size()) {
        size_t end = literal.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = literal.size();
        if (end > start) p /= std::string(literal.substr(start, end - start));
        start = end + 1;
    }
    return p;
}

std::filesystem::path asset_path(std::string_view literal) {
    const QByteArray dir = QCoreApplication::applicationDirPath().toLocal8Bit();
    return asset_path(std::filesystem::path(dir.toStdString()), literal);
}

}  // namespace zv::qt
