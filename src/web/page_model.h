// What the page's script reads to lay out and fill the battle window: the
// clickable elements and the panel's icons with their places and tooltips,
// and the visible state of the screen (captions, bars, spell icons, frames).
#pragma once

#include <string>

#include "screens/program.h"

namespace zv::web {

// The battle screen's elements and the status panel's icons as JSON:
// {"elements": [{"id", "name", "index", "caption", "place": [x, y, w, h],
// "tooltip"}...], "icons": [{"name", "place", "tooltip"}...]}; an element's
// id is what a click names.
std::string page_layout();

// The help (F1) as JSON: {"title", "name", "rules_heading", "rules": [text...],
// "parts": [{"heading", "intro", "pictures": [{"picture", "name", "does"}...]}...],
// "keys_heading", "keys": [{"key", "does"}...]}.
std::string page_help();

// The screen's visible state as the runner's `dump screen` gives it, with the
// spell icons' places (`magia_left`, `magia_top`), the frames' outlines
// (`Shape1_border`), the keyboard's cell cursor while it shows (`cursor`:
// [column, row]) and, under the match rules only, `match`: the side to
// play, the result, the banner's text, where the wizards went out (`cues`:
// slot, c, r, dead) and the battle log.
std::string page_screen(const Program& program);

}  // namespace zv::web
