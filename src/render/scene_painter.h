// Paints the battle scene only when its picture can differ from the one
// painted last: everything the painting reads is kept from that frame and
// compared with the battle as it stands.
#pragma once

#include <memory>

namespace zv {

struct Battle;

class ScenePainter {
  public:
    ScenePainter();
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Paints the scene (`paint_scene`) unless its picture would be the last
    // one painted; returns whether it painted.
    bool paint(const Battle& b);
    // Whether `paint` would paint the battle as it stands.
    bool differs(const Battle& b) const;

  private:
    struct Inputs;
    std::unique_ptr<Inputs> last_;
};

}  // namespace zv
