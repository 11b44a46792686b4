/*
 * Builds the dump's JSON tree from the program's state. Field tables supply names and getters.
 * Roster, smoke and projectile records go through record; the screen and party models go through
 * fields, which picks a value overload for each member's type. dump_state puts the tree together
 * in a fixed order. dump_path rebuilds the tree on every call and walks a parsed path through get
 * and at.
 */
#include "dump/state_dump.h"

#include <cstdio>
#include <type_traits>

#include "dump/model_fields.h"

namespace zv {
namespace {

Json to_json(const FieldValue& v) {
    // Each FieldValue alternative maps to the Json constructor of the same type.
    return std::visit([](const auto& x) { return Json(x); }, v);
}

template <class R>
Json record(std::span<const FieldDef<R>> table, const R& r) {
    Json out;
    for (const auto& f : table) out.add(std::string(f.name), to_json(f.get(r)));
    return out;
}

Json colour(Rgb c) {
    char buf[8];
    // Colours print as uppercase hex: r 255, g 0, b 16 gives #FF0010.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return std::string(buf);
}

template <class T, size_t N, class F>
Json array(const std::array<T, N>& a, F&& each) {
    Json::Array out;
    for (const auto& v : a) out.push_back(each(v));
    return out;
}

template <class G>
Json grid(const G& g) {
    Json::Array cols;
    // The outer array is x, so the path occupante(4,5) reaches g(4,5) through at(4) and then
    // at(5).
    for (int x = 0; x < kGridSize; ++x) {
        Json::Array col;
        for (int y = 0; y < kGridSize; ++y) col.push_back(Json(static_cast<double>(g(x, y))));
        cols.push_back(std::move(col));
    }
    return cols;
}

Json value(const std::string& s) {
    return s;
}

Json value(Whole16 v) {
    return static_cast<double>(v);
}

Json value(const ProgressBar& b) {
    Json out;
    out.add("max", b.max).add("value", b.shown());
    return out;
}

template <class T, size_t N>
Json value(const std::array<T, N>& a) {
    return array(a, [](const T& v) {
        // Colour arrays print as hex strings; every other element type goes to the Json
        // constructor of its type.
        if constexpr (std::is_same_v<T, Rgb>)
            return colour(v);
        else
            return Json(v);
    });
}

template <class Model, class... Types>
Json fields(std::span<const ModelField<Model, Types...>> table, const Model& m) {
    Json out;
    for (const auto& f : table)
        std::visit([&](auto member) { out.add(std::string(f.name), value(m.*member)); }, f.member);
    return out;
}

Json gruppo(const Gruppo& g) {
    Json out = fields(gruppo_fields(), g);
    // Only roster slot 1 of the party is dumped.
    out.add("membri1", record(mago_fields(), g.membri[1]));
    return out;
}

Json timers(const Timers& t) {
    Json out;
    for (const auto& s : t.slots()) {
        Json one;
        one.add("interval", static_cast<double>(s.interval)).add("enabled", s.enabled);
        out.add(std::string(s.name), std::move(one));
    }
    return out;
}

Json windows(const Program& p) {
    Json out;
    for (Window w : kWindows) {
        const WindowState s = p.state(w);
        out.add(std::string(window_name(w)), s == WindowState::Visible  ? "visible"
                                             : s == WindowState::Hidden ? "hidden"
                                                                        : "unloaded");
    }
    return out;
}

Json match(const Match& m) {
    Json out;
    out.add("on", m.on)
        .add("side", static_cast<double>(m.side))
        .add("result", result_name(m.result));
    return out;
}

Json smoke_pool(const Battle& b) {
    return array(b.fumi, [](const fumo& f) { return record(fumo_fields(), f); });
}

}  // namespace

Json dump_screen(const LivelloScreen& s) {
    Json out = fields(screen_fields(), s);
    out.add("pointer", s.pointer_custom ? "custom" : "default");
    out.add("pointer_file", s.pointer_file);
    return out;
}

Json dump_state(Program& program) {
    Battle& b = program.battle;
    Json out;
    // The battle's plain variables come first, in their table's order, then the fixed entries
    // below. state_hash hashes this text, so changing the order changes every fingerprint.
    for (const auto& f : battle_variables()) out.add(std::string(f.name), to_json(f.get(b)));
    out.add("time_ms", static_cast<double>(b.timers.now()));
    out.add("maghi", array(b.maghi, [](const mago& m) { return record(mago_fields(), m); }));
    out.add("distanza", array(b.distanza, [](double v) { return Json(v); }));
    out.add("proiettili", record(ranged_fields(), b.proiettili));
    for (const auto& g : battle_grids())
        out.add(std::string(g.name), g.number ? grid(b.*g.number) : grid(b.*g.whole));
    out.add("timers", timers(b.timers));
    out.add("screen", dump_screen(b.screen));
    out.add("gruppo", gruppo(program.gruppo));
    out.add("match", match(program.match));
    out.add("windows", windows(program));
    return out;
}

std::optional<Json> dump_path(Program& program, const Path& path) {
    Json root = dump_state(program);
    // The smoke pool is not part of dump_state. It is added only when the path starts at fumi.
    // parse_path never returns an empty path, so front() has a segment to read.
    if (path.front().name == "fumi") root.add("fumi", smoke_pool(program.battle));
    const Json* at = &root;
    for (const auto& seg : path) {
        // A name looks up an object member, then each index steps into an array: maghi(3).hp goes
        // get maghi, at 3, get hp. Any miss, including get on a value that is not an object, ends
        // in nothing.
        at = at->get(seg.name);
        for (long i : seg.index)
            if (at) at = at->at(i);
        if (!at) return std::nullopt;
    }
    // root is local, so the subtree is returned by copy.
    return *at;
}

}  // namespace zv
