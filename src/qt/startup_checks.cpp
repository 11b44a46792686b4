/*
 * Turns Qt's fatal display failure into a short message and exit status 1, and checks the primary
 * screen's colour depth. While the watch is on, every other Qt message is held in order. It is
 * handed to the previous handler once the watch ends.
 */
#include "qt/startup_checks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zv::qt {
namespace {

constexpr int kLeastDepth = 16;

QtMessageHandler previous_handler = nullptr;
std::vector<std::pair<QtMsgType, QString>> held_notes;

// The fatal branch never returns: std::_Exit ends the process at once, with no destructors or
// atexit handlers, so Qt's abort is never reached.
void watch_handler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtFatalMsg) {
        // Qt's own words first: they name the display and what went wrong with it.
        for (const auto& [_, note] : held_notes) std::fprintf(stderr, "%s\n", qPrintable(note));
        std::fprintf(stderr, "%s\n", qPrintable(msg));
        std::fputs(
            "zorvalis: no display could be opened; run the game in a graphical session "
            "(DISPLAY is not set or its server does not answer).\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held_notes.emplace_back(type, msg);
}

}  // namespace

void begin_display_watch() {
    previous_handler = qInstallMessageHandler(watch_handler);
}

void end_display_watch() {
    qInstallMessageHandler(previous_handler);
    for (const auto& [type, msg] : held_notes)
        if (previous_handler) previous_handler(type, QMessageLogContext(), msg);
    held_notes.clear();
}

bool colour_depth_supported() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing primary screen counts as supported, since there is no depth to measure.
    if (!screen || screen->depth() >= kLeastDepth) return true;
    std::fprintf(stderr,
                 "zorvalis: the screen's colour depth (%d bits) is not supported; it needs at "
                 "least %d bits.\n",
                 screen->depth(), kLeastDepth);
    return false;
}

}  // namespace zv::qt
