// The catalogue of the generator: every picture it makes, with the place it
// is written to below the output folder and its colour key.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace zv::art {

// One picture of the game and where it goes below the output folder.
struct Picture {
    std::string path;  // e.g. "sprites/trap.png"
    Image image;
    std::optional<Rgb> key;  // the sheet's colour key, if it is copied keyed
};

// Every picture the generator makes, in the order they were added.
class Catalogue {
  public:
    void add(std::string path, Image image, std::optional<Rgb> key = std::nullopt);
    // The picture at path; throws std::out_of_range if there is none.
    const Picture& get(const std::string& path) const;
    const std::vector<Picture>& pictures() const { return pictures_; }

  private:
    std::vector<Picture> pictures_;
};

}  // namespace zv::art
