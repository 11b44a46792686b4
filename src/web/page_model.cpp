/*
 * Builds the JSON texts the page's script reads: the battle window's layout, the help text and the
 * live screen state. Each public function walks its source, copies the fields into Json objects
 * under the keys the header lists, and returns the dumped string. The sources are the element and
 * icon tables, the help texts, or the program's battle screen, cursor and match. The helpers in
 * the anonymous namespace shape the shared values: rectangles, spell-icon numbers, colours and the
 * match block. Nothing is kept between calls, so each call reflects its sources at that moment.
 */
#include "web/page_model.h"

#include <cstdio>

#include "dump/state_dump.h"
#include "screens/elements.h"
#include "screens/help_texts.h"

namespace zv::web {
namespace {

// The order x, y, w, h is the order the header promises for every "place" array.
Json place(Rect r) {
    return Json::Array{r.x, r.y, r.w, r.h};
}

Json numbers(const std::array<int, kSpellIcons>& values) {
    Json::Array out;
    for (int v : values) out.emplace_back(v);
    return out;
}

// Each colour becomes uppercase "#RRGGBB". The buffer of 8 holds '#', six hex digits and the
// terminator; for example r=255, g=128, b=0 gives "#FF8000".
Json colours(const std::array<Rgb, 6>& values) {
    Json::Array out;
    for (Rgb c : values) {
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
        out.emplace_back(text);
    }
    return out;
}

// While the match is over, the banner is the result's text. Otherwise it names the side to play;
// for example, side 2 gives "Tocca alla\nSquadra 2". Each log line goes through italian() before
// it is sent.
Json match(const Match& m) {
    Json::Array cues;
    for (const OutCue& c : m.cues)
        cues.push_back(
            Json().add("slot", c.slot).add("c", c.cell.c).add("r", c.cell.r).add("dead", c.dead));
    Json::Array log;
    for (const LogLine& line : m.log) log.emplace_back(italian(line));
    const std::string banner =
        m.over() ? match_text::result(m.result) : "Tocca alla\nSquadra " + std::to_string(m.side);
    return Json()
        .add("side", m.side)
        .add("result", result_name(m.result))
        .add("banner", banner)
        .add("cues", std::move(cues))
        .add("log", std::move(log));
}

}  // namespace

std::string page_layout() {
    Json::Array elements;
    const auto all = zv::elements();
    // The id is the element's position in the whole elements() list, not its place among the kept
    // ones. So ids stay the ones a click names even though elements of other windows are skipped.
    for (size_t id = 0; id < all.size(); ++id) {
        const Element& e = all[id];
        if (e.screen != Window::Livello) continue;
        Json j;
        j.add("id", static_cast<int>(id)).add("name", e.name).add("index", e.index);
        j.add("caption", e.caption).add("place", place(e.place)).add("tooltip", e.tooltip);
        elements.push_back(std::move(j));
    }
    Json::Array icons;
    for (const PanelIcon& icon : panel_icons())
        icons.push_back(Json()
                            .add("name", icon.name)
                            .add("place", place(icon.place))
                            .add("tooltip", icon.tooltip));
    return Json().add("elements", std::move(elements)).add("icons", std::move(icons)).dump();
}

std::string page_help() {
    const HelpTexts& help = help_texts();
    Json::Array rules;
    for (const char* rule : help.rules) rules.emplace_back(rule);
    Json::Array parts;
    for (const HelpPart& part : help.parts) {
        Json::Array pictures;
        for (const PictureNote& p : part.pictures)
            pictures.push_back(
                Json().add("picture", p.picture).add("name", p.name).add("does", p.does));
        parts.push_back(Json()
                            .add("heading", part.heading)
                            .add("intro", part.intro)
                            .add("pictures", std::move(pictures)));
    }
    Json::Array keys;
    for (const KeyHelp& k : help.keys) keys.push_back(Json().add("key", k.key).add("does", k.does));
    return Json()
        .add("title", help.title)
        .add("name", help.name)
        .add("rules_heading", help.rules_heading)
        .add("rules", std::move(rules))
        .add("parts", std::move(parts))
        .add("keys_heading", help.keys_heading)
        .add("keys", std::move(keys))
        .dump();
}

std::string page_screen(const Program& program) {
    const LivelloScreen& s = program.battle.screen;
    // Starts from the runner's screen dump and adds only the page's extra keys. "cursor" appears
    // only while the cursor shows, and "match" only while program.match.on is set.
    Json screen = dump_screen(s);
    screen.add("magia_left", numbers(s.magia_left)).add("magia_top", numbers(s.magia_top));
    screen.add("Shape1_border", colours(s.Shape1_border));
    const BoardCursor& k = program.cursor;
    if (k.shown) screen.add("cursor", Json::Array{k.c, k.r});
    if (program.match.on) screen.add("match", match(program.match));
    return screen.dump();
}

}  // namespace zv::web
