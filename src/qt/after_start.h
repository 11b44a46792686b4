// Work that start-up defers until the game is on screen: finding the sound
// device.
#pragma once

#include <QObject>
#include <QTimer>

namespace zv::qt {

// How long after the event loop starts the deferred work runs: by then the
// first frame is on screen.
inline constexpr int kAfterStartMs = 300;

// Runs `work` kAfterStartMs after the event loop starts, unless `context` is
// gone by then.
template <class Work>
void after_start(QObject* context, Work work) {
    QTimer::singleShot(0, context,
                       [context, work] { QTimer::singleShot(kAfterStartMs, context, work); });
}

}  // namespace zv::qt
