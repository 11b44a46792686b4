#include "dump/state_set.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace zv::script {
namespace {

using Writer = std::function<void()>;
using Result = std::variant<Writer, std::string>;  // the write to make, or why not

std::string kind_error(FieldKind k) {
    switch (k) {
        case FieldKind::Flag:
            return "value type: expected true or false";
        case FieldKind::Text:
            return "value type: expected a text in double quotes";
        default:
            return "value type: expected a number";
    }
}

template <class R>
Result field_write(std::span<const FieldDef<R>> table, R& r, const Segment& seg,
                   const FieldValue& v) {
    if (!seg.index.empty()) return "unknown path";
    const auto* f = find_field(table, seg.name);
    if (!f) return "unknown path";
    if (!fits(f->kind, v)) return kind_error(f->kind);
    return Writer([f, &r, v] { f->set(r, v); });
}

// An index of a list of `n`, checked on its full value.
std::optional<size_t> within(long i, size_t n) {
    if (i < 0 || static_cast<unsigned long>(i) >= n) return std::nullopt;
    return static_cast<size_t>(i);
}

// The element `i` of a list of `n`, from a segment with one index.
std::optional<size_t> one_index(const Segment& seg, size_t n) {
    if (seg.index.size() != 1) return std::nullopt;
    return within(seg.index[0], n);
}

// The element of a list that a one-index segment names, handed to `write`.
template <class List, class Write>
Result element_write(const Segment& seg, List& list, Write&& write) {
    const auto i = one_index(seg, list.size());
    if (!i) return "unknown path";
    return write(list[*i]);
}

template <class T>
Result number_write(T& target, const FieldValue& v) {
    if (!std::holds_alternative<double>(v)) return kind_error(FieldKind::Number);
    return Writer([&target, d = std::get<double>(v)] { target = d; });
}

Result text_write(std::string& target, const FieldValue& v) {
    if (!std::holds_alternative<std::string>(v)) return kind_error(FieldKind::Text);
    return Writer([&target, s = std::get<std::string>(v)] { target = s; });
}

Result battle_write(Battle& b, const Path& path, const FieldValue& v) {
    const Segment& head = path[0];
    const bool leaf = path.size() == 1;
    if (head.name == "maghi" && path.size() == 2)
        return element_write(head, b.maghi,
                             [&](mago& m) { return field_write(mago_fields(), m, path[1], v); });
    if (head.name == "fumi" && path.size() == 2)
        return element_write(head, b.fumi,
                             [&](fumo& f) { return field_write(fumo_fields(), f, path[1], v); });
    if (head.name == "proiettili" && path.size() == 2 && head.index.empty())
        return field_write(ranged_fields(), b.proiettili, path[1], v);
    if (head.name == "distanza" && leaf)
        return element_write(head, b.distanza, [&](double& d) { return number_write(d, v); });
    for (const auto& g : battle_grids()) {
        if (g.name != head.name) continue;
        if (!leaf || head.index.size() != 2) return "unknown path";
        // Checked on the full values before they are narrowed to cell indices.
        const auto x = within(head.index[0], kGridSize);
        const auto y = within(head.index[1], kGridSize);
        if (!x || !y) return "unknown path";
        const int c = static_cast<int>(*x), r = static_cast<int>(*y);
        if (g.number) return number_write((b.*g.number)(c, r), v);
        return number_write((b.*g.whole)(c, r), v);
    }
    if (head.name == "timers" && path.size() == 3 && head.index.empty()) {
        const auto id = b.timers.find(path[1].name);
        if (!id || !path[1].index.empty() || !path[2].index.empty()) return "unknown path";
        if (path[2].name == "enabled") {
            if (!std::holds_alternative<bool>(v)) return kind_error(FieldKind::Flag);
            return Writer([&b, id, on = std::get<bool>(v)] { b.timers.enable(*id, on); });
        }
        if (path[2].name == "interval") {
            if (!std::holds_alternative<double>(v)) return kind_error(FieldKind::Number);
            const double ms = std::get<double>(v);
            if (ms < 0 || ms != std::floor(ms) || ms > 1e9) return "value: a whole number of ms";
            return Writer([&b, id, ms] { b.timers.set_interval(*id, static_cast<int64_t>(ms)); });
        }
        return "unknown path";
    }
    if (leaf && head.index.empty()) return field_write(battle_variables(), b, head, v);
    return "unknown path";
}

Result screen_write(LivelloScreen& s, const Path& path, const FieldValue& v) {
    if (path.size() != 2) return "unknown path";
    const Segment& seg = path[1];
    if (seg.name == "nome")
        return element_write(seg, s.nome, [&](std::string& t) { return text_write(t, v); });
    if (!seg.index.empty()) return "unknown path";
    for (auto [name, field] : {std::pair{"Label1", &s.Label1},
                               {"Label4", &s.Label4},
                               {"Label5", &s.Label5},
                               {"Label6", &s.Label6},
                               {"Label8", &s.Label8},
                               {"label_difesa_fisica", &s.label_difesa_fisica},
                               {"label_difesa_magica", &s.label_difesa_magica},
                               {"label_tipo_mago", &s.label_tipo_mago}})
        if (seg.name == name) return text_write(*field, v);
    return "unknown path";
}

Result gruppo_write(Gruppo& g, const Path& path, const FieldValue& v) {
    if (path.size() == 3 && path[1].name == "membri1" && path[1].index.empty())
        return field_write(mago_fields(), g.membri[1], path[2], v);
    if (path.size() != 2) return "unknown path";
    const Segment& seg = path[1];
    if (seg.name == "valori_stat")
        return element_write(seg, g.valori_stat, [&](double& d) { return number_write(d, v); });
    if (seg.name == "StatV")
        return element_write(seg, g.StatV, [&](std::string& t) { return text_write(t, v); });
    if (!seg.index.empty()) return "unknown path";
    for (auto [name, field] : {std::pair{"puntistat", &g.puntistat},
                               {"hp", &g.hp},
                               {"mp", &g.mp},
                               {"dif_fis", &g.dif_fis},
                               {"dif_mag", &g.dif_mag}})
        if (seg.name == name) return number_write(*field, v);
    for (auto [name, field] : {std::pair{"PuntiLabel", &g.PuntiLabel},
                               {"lab_hp", &g.lab_hp},
                               {"lab_mp", &g.lab_mp},
                               {"lab_dif_fis", &g.lab_dif_fis},
                               {"lab_dif_mag", &g.lab_dif_mag},
                               {"Text1", &g.Text1}})
        if (seg.name == name) return text_write(*field, v);
    return "unknown path";
}

}  // namespace

std::optional<FieldValue> parse_value(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        std::string out;
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            char c = text[i];
            if (c == '"') return std::nullopt;  // an inner quote must be escaped
            if (c == '\\') {
                if (i + 2 >= text.size()) return std::nullopt;
                c = text[++i];
                if (c != '"' && c != '\\') return std::nullopt;
            }
            out += c;
        }
        return out;
    }
    double d = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<std::string> set_path(Program& program, const Path& path, const FieldValue& value) {
    const std::string& head = path.front().name;
    if ((head == "screen" || head == "gruppo") && !path.front().index.empty())
        return "unknown path";
    Result r = head == "screen"   ? screen_write(program.battle.screen, path, value)
               : head == "gruppo" ? gruppo_write(program.gruppo, path, value)
                                  : battle_write(program.battle, path, value);
    if (auto* why = std::get_if<std::string>(&r)) return *why;
    std::get<Writer>(r)();
    return std::nullopt;
}

}  // namespace zv::script
