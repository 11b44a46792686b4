// The calls the page's script makes into the game. Texts go out as UTF-8 that
// stays valid until the next call that returns a text; the changes of a
// surface go out as rectangles and RGBA bytes, valid until its next changes.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/elements.h"
#include "screens/keys.h"
#include "web/page_model.h"
#include "web/surface_changes.h"
#include "web/web_game.h"

namespace {

std::unique_ptr<zv::web::WebGame> game;
std::string text_out;
std::array<zv::web::SurfaceChanges, zv::kSurfaceCount> changes;
std::vector<int> rects_out;

const char* give(std::string text) {
    text_out = std::move(text);
    return text_out.c_str();
}

bool accepts(zv::Command c) {
    return game->input(std::move(c));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zv_create() {
    game = std::make_unique<zv::web::WebGame>();
}

EMSCRIPTEN_KEEPALIVE int zv_sheet_count() {
    return zv::kSheetCount;
}

EMSCRIPTEN_KEEPALIVE const char* zv_sheet_file(int id) {
    return give(std::string(zv::sheet_info(static_cast<zv::SheetId>(id)).file));
}

// Gives a sheet its picture from `width` x `height` RGBA pixels.
EMSCRIPTEN_KEEPALIVE void zv_set_sheet(int id, int width, int height, const uint8_t* pixels) {
    zv::Image picture(width, height);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const uint8_t* p = pixels + 4 * i;
        picture.pixels[i] = zv::argb(p[0], p[1], p[2]);
    }
    game->platform.set_sheet(static_cast<zv::SheetId>(id), picture);
}

// Starts the battle: `seed` when `seeded`, the computer on `computer` (0:
// none), by the match rules when `match`, playing back `replay` when it is not
// empty. Returns "" or what is wrong with the recording.
EMSCRIPTEN_KEEPALIVE const char* zv_start(double seed, int seeded, int computer, int match,
                                          const char* replay) {
    zv::web::WebOptions options;
    if (seeded) options.seed = static_cast<uint64_t>(seed);
    if (computer) options.computer = computer;
    options.match = match != 0;
    options.replay = replay;
    return give(game->start(options).value_or(""));
}

EMSCRIPTEN_KEEPALIVE void zv_run_until(double t) {
    game->run_until(static_cast<int64_t>(t));
}

// When what the player sees or hears can next change, looking at most
// `horizon` ms ahead, or -1 when nothing will.
EMSCRIPTEN_KEEPALIVE double zv_next_change(double horizon) {
    const auto due = game->next_change(static_cast<int64_t>(horizon));
    return due ? static_cast<double>(*due) : -1;
}

EMSCRIPTEN_KEEPALIVE double zv_now() {
    return static_cast<double>(game->now());
}

EMSCRIPTEN_KEEPALIVE int zv_ended() {
    return game->program().ended();
}

// The player's input, at the battle clock's present time; 0 when refused.
EMSCRIPTEN_KEEPALIVE int zv_press(double x, double y) {
    return accepts(zv::Command::press(x, y));
}

EMSCRIPTEN_KEEPALIVE int zv_hover(double x, double y) {
    return accepts(zv::Command::hover(x, y));
}

// Clicks the element of the layout's id.
EMSCRIPTEN_KEEPALIVE int zv_click(int id) {
    const auto all = zv::elements();
    if (id < 0 || static_cast<size_t>(id) >= all.size()) return 0;
    return accepts(zv::Command::click(all[static_cast<size_t>(id)]));
}

// A key by its name as the script language spells it ("Ctrl+Z"): 1 when the
// game took it, 0 when refused, -1 for a key the game does not use.
EMSCRIPTEN_KEEPALIVE int zv_key(const char* name) {
    const auto spelt = zv::key_name(name);
    if (!spelt || !zv::find_key_binding(*spelt)) return -1;
    return accepts(zv::Command::key(*spelt));
}

EMSCRIPTEN_KEEPALIVE int zv_close() {
    return accepts(zv::Command::close(zv::Window::Livello));
}

EMSCRIPTEN_KEEPALIVE const char* zv_layout() {
    return give(zv::web::page_layout());
}

EMSCRIPTEN_KEEPALIVE const char* zv_help() {
    return give(zv::web::page_help());
}

// The screen's state, or "" when it is as the last call gave it.
EMSCRIPTEN_KEEPALIVE const char* zv_screen() {
    static std::string last;
    std::string now = zv::web::page_screen(game->program());
    if (now == last) return "";
    last = now;
    return give(std::move(now));
}

EMSCRIPTEN_KEEPALIVE const char* zv_take_events() {
    return give(game->platform.take_events());
}

EMSCRIPTEN_KEEPALIVE uint32_t zv_take_shown() {
    return game->platform.take_shown();
}

// Takes what changed of a surface since it was last taken (the first time, all
// of it); returns how many rectangles changed.
EMSCRIPTEN_KEEPALIVE int zv_take_changes(int s) {
    zv::web::SurfaceChanges& c = changes[static_cast<size_t>(s)];
    const auto surface = static_cast<zv::Surface>(s);
    c.take(game->platform.surface(surface), game->platform.take_drawn(surface));
    rects_out.clear();
    for (const zv::Rect& r : c.rects()) rects_out.insert(rects_out.end(), {r.x, r.y, r.w, r.h});
    return static_cast<int>(c.rects().size());
}

// The rectangles the last `zv_take_changes` took: x, y, width and height each.
EMSCRIPTEN_KEEPALIVE const int* zv_change_rects() {
    return rects_out.data();
}

// Their pixels as RGBA bytes, rectangle after rectangle.
EMSCRIPTEN_KEEPALIVE const uint8_t* zv_change_pixels(int s) {
    return changes[static_cast<size_t>(s)].rgba().data();
}

EMSCRIPTEN_KEEPALIVE int zv_surface_width(int s) {
    return game->platform.surface(static_cast<zv::Surface>(s)).width;
}

EMSCRIPTEN_KEEPALIVE int zv_surface_height(int s) {
    return game->platform.surface(static_cast<zv::Surface>(s)).height;
}

EMSCRIPTEN_KEEPALIVE const char* zv_dump() {
    return give(game->dump());
}

EMSCRIPTEN_KEEPALIVE const char* zv_recording() {
    return give(game->recording());
}

}  // extern "C"
