// A record of the frames the game puts on screen, for tools/measure-cpu.sh:
// when ZORVALIS_FRAME_STATS names a file, the game appends to it the wall-clock
// time at which the board first reached the screen and, once a second, how many
// board frames it has handed to the window system so far. Without the variable nothing is written.
#pragma once

#include <QTimer>
#include <cstdint>
#include <fstream>
#include <memory>

namespace zv::qt {

class FrameStats {
  public:
    FrameStats();

    // The board was painted on the window.
    void board_painted();

  private:
    void write_count();

    std::unique_ptr<std::ofstream> out_;
    QTimer tick_;
    int64_t frames_ = 0;
};

}  // namespace zv::qt
