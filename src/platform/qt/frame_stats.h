// A record of the frames the game puts on screen, for tools/measure-cpu.sh:
// when ZORVALIS_FRAME_STATS names a file, the game appends to it the wall-clock
// time of its first board frame and, once a second, how many frames it has
// shown so far. Without the variable nothing is counted or written.
#pragma once

#include <QTimer>
#include <cstdint>
#include <fstream>
#include <memory>

namespace zv::qt {

class FrameStats {
  public:
    FrameStats();

    // A frame of the board reached the screen.
    void frame_shown();

  private:
    void write_count();

    std::unique_ptr<std::ofstream> out_;
    QTimer tick_;
    int64_t frames_ = 0;
};

}  // namespace zv::qt
