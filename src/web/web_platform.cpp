/*
 * Queues what the page must do besides drawing as JSON events, and the surfaces shown as bits.
 * take_events and take_shown hand these over and clear them.
 */
#include "web/web_platform.h"

#include <chrono>

namespace zv::web {

void WebPlatform::play_sound(std::string_view literal) {
    events_.push_back(Json().add("sound", literal));
}

void WebPlatform::use_pointer(PointerKind kind) {
    // The custom pointer carries the file given by the last load_pointer.
    if (kind == PointerKind::Custom)
        events_.push_back(Json().add("pointer", "custom").add("file", pointer_file_));
    else
        events_.push_back(Json().add("pointer", "default"));
}

void WebPlatform::message_box(std::string_view text) {
    events_.push_back(Json().add("message", text));
}

double WebPlatform::seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Time since the last midnight of system_clock's day, which is UTC; for example 01:00:30 gives
    // 3630.
    return duration<double>(now - floor<days>(now)).count();
}

std::string WebPlatform::take_events() {
    Json::Array out;
    // The swap leaves the queue empty for the next round.
    out.swap(events_);
    return Json(std::move(out)).dump();
}

uint32_t WebPlatform::take_shown() {
    const uint32_t out = shown_;
    shown_ = 0;
    return out;
}

}  // namespace zv::web
