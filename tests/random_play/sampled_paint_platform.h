// The runner's platform, drawing every frame's calls through the renderer but
// carrying out the pixel work of only one frame in `every`: the renderer's
// choices are checked on every tick, the raster on a sample, and a long run
// under the sanitizers stays short.
#pragma once

#include "apps/script/script_platform.h"

namespace zv::test {

class SampledPaintPlatform : public script::ScriptPlatform {
  public:
    SampledPaintPlatform(std::function<int64_t()> clock, int every)
        : ScriptPlatform(std::move(clock)), every_(every) {}

    void clear(Surface s) override {
        if (painting()) ScriptPlatform::clear(s);
    }
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override {
        if (painting()) ScriptPlatform::bit_blt(s, dst, src, from);
    }
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override {
        if (painting()) ScriptPlatform::transparent_blt(s, dst, src, from, key);
    }
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override {
        if (painting()) ScriptPlatform::alpha_blend(s, dst, src, from, alpha);
    }
    void line(Surface s, Point a, Point b, Rgb colour) override {
        if (painting()) ScriptPlatform::line(s, a, b, colour);
    }
    void box(Surface s, Point a, Point b, Rgb colour) override {
        if (painting()) ScriptPlatform::box(s, a, b, colour);
    }
    // The board's frame ends here; the next one is painted or not.
    void show(Surface s) override {
        if (s == Surface::P) frame_ = (frame_ + 1) % every_;
    }

  private:
    bool painting() const { return frame_ == 0; }

    int every_;
    int frame_ = 0;
};

}  // namespace zv::test
