/*
 * Keeps pictures in insertion order; get scans them linearly, returns the first exact path match,
 * and otherwise throws std::out_of_range.
 */
#include "catalogue.h"

#include <stdexcept>

namespace zv::art {

void Catalogue::add(std::string path, Image image, std::optional<Rgb> key) {
    pictures_.push_back({std::move(path), std::move(image), key});
}

const Picture& Catalogue::get(const std::string& path) const {
    for (const Picture& p : pictures_)
        if (p.path == path) return p;
    throw std::out_of_range("no picture " + path);
}

}  // namespace zv::art
