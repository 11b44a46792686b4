/*
 * Parses a set command's value and writes it into the field that a path names. Each kind of path
 * is handled by a *_write function that returns either a Writer closure holding the target and the
 * checked value, or the reason the write is refused. set_path runs the closure only after the path
 * has been resolved, so a refused set changes nothing. Battle paths cover roster, smoke and
 * projectile records, distances, grids, timers and plain variables; screen and gruppo paths go
 * through their model tables.
 */
#include "dump/state_set.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <type_traits>

#include "dump/model_fields.h"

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
    // A record's field takes no index, so maghi(1).hp(0) is refused.
    if (!seg.index.empty()) return "unknown path";
    const auto* f = find_field(table, seg.name);
    if (!f) return "unknown path";
    if (!fits(f->kind, v)) return kind_error(f->kind);
    // The closure copies f and v but refers to r, so r must outlive it; set_path calls it at once.
    return Writer([f, &r, v] { f->set(r, v); });
}

// An index of a list of `n`, checked on its full value.
std::optional<size_t> within(long i, size_t n) {
    // With n of 9, an index of 8 is accepted and 9 or -1 is refused.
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
    // The double is captured now and assigned to T only when the Writer runs.
    return Writer([&target, d = std::get<double>(v)] { target = d; });
}

Result text_write(std::string& target, const FieldValue& v) {
    if (!std::holds_alternative<std::string>(v)) return kind_error(FieldKind::Text);
    return Writer([&target, s = std::get<std::string>(v)] { target = s; });
}

Result battle_write(Battle& b, const Path& path, const FieldValue& v) {
    const Segment& head = path[0];
    const bool leaf = path.size() == 1;
    // maghi and fumi need exactly one index on the head and one field segment after it; paths of
    // other lengths fall through and end as an unknown path.
    if (head.name == "maghi" && path.size() == 2)
        return element_write(head, b.maghi,
                             [&](mago& m) { return field_write(mago_fields(), m, path[1], v); });
    if (head.name == "fumi" && path.size() == 2)
        return element_write(head, b.fumi,
                             [&](fumo& f) { return field_write(fumo_fields(), f, path[1], v); });
    // proiettili is a single record, so it takes no index.
    if (head.name == "proiettili" && path.size() == 2 && head.index.empty())
        return field_write(ranged_fields(), b.proiettili, path[1], v);
    if (head.name == "distanza" && leaf)
        return element_write(head, b.distanza, [&](double& d) { return number_write(d, v); });
    for (const auto& g : battle_grids()) {
        if (g.name != head.name) continue;
        // A grid name with another segment after it, or with other than two indices, is refused
        // here instead of being tried as a plain variable.
        if (!leaf || head.index.size() != 2) return "unknown path";
        // Checked on the full values before they are narrowed to cell indices.
        const auto x = within(head.index[0], kGridSize);
        const auto y = within(head.index[1], kGridSize);
        if (!x || !y) return "unknown path";
        const int c = static_cast<int>(*x), r = static_cast<int>(*y);
        // The number and whole pointers choose the grid's element type, as they do in the dump.
        if (g.number) return number_write((b.*g.number)(c, r), v);
        return number_write((b.*g.whole)(c, r), v);
    }
    // The path is timers, then a timer's name, then enabled (true or false) or interval
    // (milliseconds), none of them indexed.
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
            // For example, 250 is accepted, while 2.5, -1 and 2e9 are refused.
            if (ms < 0 || ms != std::floor(ms) || ms > 1e9) return "value: a whole number of ms";
            return Writer([&b, id, ms] { b.timers.set_interval(*id, static_cast<int64_t>(ms)); });
        }
        return "unknown path";
    }
    // Only a single segment without an index is looked up among the battle's plain variables.
    if (leaf && head.index.empty()) return field_write(battle_variables(), b, head, v);
    return "unknown path";
}

Result value_write(std::string& target, const Segment& seg, const FieldValue& v) {
    if (!seg.index.empty()) return "unknown path";
    return text_write(target, v);
}

Result value_write(Whole16& target, const Segment& seg, const FieldValue& v) {
    if (!seg.index.empty()) return "unknown path";
    return number_write(target, v);
}

template <class T, size_t N>
Result value_write(std::array<T, N>& list, const Segment& seg, const FieldValue& v) {
    // Text and number arrays take one index that names the element; arrays of any other element
    // type are refused.
    if constexpr (std::is_same_v<T, std::string>)
        return element_write(seg, list, [&](std::string& t) { return text_write(t, v); });
    else if constexpr (std::is_same_v<T, double>)
        return element_write(seg, list, [&](double& d) { return number_write(d, v); });
    else
        return "unknown path";
}

Result value_write(ProgressBar&, const Segment&, const FieldValue&) {
    return "unknown path";
}

// A field of a model's table, named by the path's second segment.
template <class Model, class... Types>
Result model_write(std::span<const ModelField<Model, Types...>> table, Model& m, const Segment& seg,
                   const FieldValue& v) {
    // A field marked not settable gives the same answer as a missing name.
    for (const auto& f : table)
        if (f.name == seg.name && f.settable)
            return std::visit([&](auto member) { return value_write(m.*member, seg, v); },
                              f.member);
    return "unknown path";
}

Result screen_write(LivelloScreen& s, const Path& path, const FieldValue& v) {
    if (path.size() != 2) return "unknown path";
    return model_write(screen_fields(), s, path[1], v);
}

Result gruppo_write(Gruppo& g, const Path& path, const FieldValue& v) {
    // membri1.field writes the party's roster slot 1 through the mago table; this is the same
    // record the dump shows.
    if (path.size() == 3 && path[1].name == "membri1" && path[1].index.empty())
        return field_write(mago_fields(), g.membri[1], path[2], v);
    if (path.size() != 2) return "unknown path";
    return model_write(gruppo_fields(), g, path[1], v);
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
                // A backslash needs another character before the closing quote, so the text "a\"
                // is refused.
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
    // The number must use up the whole text, so 1.5x is refused; nan and inf parse but are refused
    // because they are not finite.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<std::string> set_path(Program& program, const Path& path, const FieldValue& value) {
    const std::string& head = path.front().name;
    // screen and gruppo are single models, so an index on them is refused; any other head goes to
    // the battle.
    if ((head == "screen" || head == "gruppo") && !path.front().index.empty())
        return "unknown path";
    Result r = head == "screen"   ? screen_write(program.battle.screen, path, value)
               : head == "gruppo" ? gruppo_write(program.gruppo, path, value)
                                  : battle_write(program.battle, path, value);
    if (auto* why = std::get_if<std::string>(&r)) return *why;
    // The write happens only here, after every check has passed.
    std::get<Writer>(r)();
    return std::nullopt;
}

}  // namespace zv::script
