/*
 * Writes one trace line per start-up step when the variable is set. Each line holds the wall-clock
 * time and the resident memory read from /proc.
 */
#include "qt/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace zv::qt {
namespace {

// The process's resident memory in kB, or 0 where the system does not say.
long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    // Reads whitespace-separated tokens up to "VmRSS:" and takes the number after it; a missing
    // file or key gives 0.
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) return kb;
    return 0;
}

}  // namespace

void startup_step(const char* step) {
    // Read once, on the first call; later changes to the environment are not seen.
    static const bool tracing = [] {
        const char* value = std::getenv("ZORVALIS_TRACE_STARTUP");
        return value && *value;
    }();
    if (!tracing) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "start-up %s %lld %ld\n", step,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
        resident_kb());
    std::fflush(stderr);
}

}  // namespace zv::qt
