/*
 * Counts board paints. Only when ZORVALIS_FRAME_STATS names a file does it append the first
 * paint's time and, once a second, the running count.
 */
#include "qt/frame_stats.h"

#include <QDateTime>
#include <cstdlib>

#include "qt/startup_trace.h"

namespace zv::qt {
namespace {

int64_t now_ms() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

FrameStats::FrameStats() {
    const char* file = std::getenv("ZORVALIS_FRAME_STATS");
    if (!file || !*file) return;
    out_ = std::make_unique<std::ofstream>(file, std::ios::app);
    QObject::connect(&tick_, &QTimer::timeout, [this] { write_count(); });
    tick_.start(1000);
}

void FrameStats::board_painted() {
    ++frames_;
    // Only the first paint is marked, both for the startup trace and in the file.
    if (frames_ > 1) return;
    startup_step("first_board");
    if (out_) *out_ << "first " << now_ms() << '\n' << std::flush;
}

// Only the timer calls this, and the timer starts only after out_ is opened.
void FrameStats::write_count() {
    *out_ << "frames " << now_ms() << ' ' << frames_ << '\n' << std::flush;
}

}  // namespace zv::qt
