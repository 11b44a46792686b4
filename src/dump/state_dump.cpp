#include "dump/state_dump.h"

#include <cstdio>

namespace zv {
namespace {

Json to_json(const FieldValue& v) {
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
    for (int x = 0; x < kGridSize; ++x) {
        Json::Array col;
        for (int y = 0; y < kGridSize; ++y) col.push_back(Json(static_cast<double>(g(x, y))));
        cols.push_back(std::move(col));
    }
    return cols;
}

Json bar(const ProgressBar& b) {
    Json out;
    out.add("max", b.max).add("value", b.shown());
    return out;
}

Json screen(const LivelloScreen& s) {
    Json out;
    out.add("Label1", s.Label1).add("Label4", s.Label4).add("Label5", s.Label5);
    out.add("Label6", s.Label6).add("Label8", s.Label8);
    out.add("label_difesa_fisica", s.label_difesa_fisica);
    out.add("label_difesa_magica", s.label_difesa_magica);
    out.add("label_tipo_mago", s.label_tipo_mago);
    out.add("Hpbar", bar(s.Hpbar)).add("MpBar", bar(s.MpBar));
    out.add("magia", array(s.magia_visible, [](bool v) { return Json(v); }));
    out.add("nome", array(s.nome, [](const std::string& v) { return Json(v); }));
    out.add("Shape1", array(s.Shape1_fill, colour));
    out.add("pointer", s.pointer_custom ? "custom" : "default");
    out.add("pointer_file", s.pointer_file);
    return out;
}

Json gruppo(const Gruppo& g) {
    auto text = [](const std::string& v) { return Json(v); };
    Json out;
    out.add("puntistat", static_cast<double>(g.puntistat));
    out.add("valori_stat", array(g.valori_stat, [](double v) { return Json(v); }));
    out.add("hp", static_cast<double>(g.hp)).add("mp", static_cast<double>(g.mp));
    out.add("dif_fis", static_cast<double>(g.dif_fis));
    out.add("dif_mag", static_cast<double>(g.dif_mag));
    out.add("StatV", array(g.StatV, text)).add("PuntiLabel", g.PuntiLabel);
    out.add("lab_hp", g.lab_hp).add("lab_mp", g.lab_mp);
    out.add("lab_dif_fis", g.lab_dif_fis).add("lab_dif_mag", g.lab_dif_mag);
    out.add("Text1", g.Text1);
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

Json dump_state(Program& program) {
    Battle& b = program.battle;
    Json out;
    for (const auto& f : battle_variables()) out.add(std::string(f.name), to_json(f.get(b)));
    out.add("time_ms", static_cast<double>(b.timers.now()));
    out.add("maghi", array(b.maghi, [](const mago& m) { return record(mago_fields(), m); }));
    out.add("distanza", array(b.distanza, [](double v) { return Json(v); }));
    out.add("proiettili", record(ranged_fields(), b.proiettili));
    for (const auto& g : battle_grids())
        out.add(std::string(g.name), g.number ? grid(b.*g.number) : grid(b.*g.whole));
    out.add("timers", timers(b.timers));
    out.add("screen", screen(b.screen));
    out.add("gruppo", gruppo(program.gruppo));
    out.add("match", match(program.match));
    out.add("windows", windows(program));
    return out;
}

std::optional<Json> dump_path(Program& program, const Path& path) {
    Json root = dump_state(program);
    if (path.front().name == "fumi") root.add("fumi", smoke_pool(program.battle));
    const Json* at = &root;
    for (const auto& seg : path) {
        at = at->get(seg.name);
        for (long i : seg.index)
            if (at) at = at->at(i);
        if (!at) return std::nullopt;
    }
    return *at;
}

}  // namespace zv
