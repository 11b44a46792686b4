/*
 * Turns each output request of the headless runner into a JSON event and appends it to events_;
 * take_events hands the events over and empties the list. Each event is stamped with the virtual
 * time from the clock given to the constructor. A custom pointer event names the file from the
 * latest load_pointer, and message text goes through the language function when one is set.
 */
#include "apps/script/script_platform.h"

#include <chrono>

namespace zv::script {

Json ScriptPlatform::event() {
    Json e;
    e.add("t", static_cast<double>(clock_()));
    return e;
}

void ScriptPlatform::play_sound(std::string_view literal) {
    events_.push_back(event().add("sound", literal));
}

void ScriptPlatform::use_pointer(PointerKind kind) {
    if (kind == PointerKind::Custom)
        events_.push_back(event().add("pointer", "custom").add("file", pointer_file_));
    else
        events_.push_back(event().add("pointer", "default"));
}

void ScriptPlatform::message_box(std::string_view text) {
    events_.push_back(event().add("message", words_ ? words_(text) : std::string(text)));
}

void ScriptPlatform::note_input(std::string_view command) {
    events_.push_back(event().add("input", command));
}

void ScriptPlatform::log_event(const LogEvent& e) {
    if (const auto* n = std::get_if<double>(&e.value))
        events_.push_back(event().add(std::string(e.name), *n));
    else
        events_.push_back(event().add(std::string(e.name), std::get<std::string_view>(e.value)));
}

double ScriptPlatform::seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto midnight = floor<days>(now);
    return duration<double>(now - midnight).count();
}

Json ScriptPlatform::take_events() {
    Json::Array out;
    // Swapping leaves events_ empty, so each event is returned by exactly one call.
    out.swap(events_);
    return out;
}

}  // namespace zv::script
