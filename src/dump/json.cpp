/*
 * Holds a JSON value as a variant and prints it as compact text. Objects keep their keys in a
 * vector of pairs, so add appends without looking for an existing key, and get returns the first
 * match. write walks the variant recursively and sends every string through json_string and every
 * number through json_number, so any bytes and any double print as valid JSON.
 */
#include "dump/json.h"

#include <cmath>
#include <cstdio>

#include "commands/script_text.h"

namespace zv {

Json& Json::add(std::string key, Json value) {
    // std::get throws std::bad_variant_access when this value is not an object. A repeated key is
    // appended again, not replaced.
    std::get<Object>(v_).emplace_back(std::move(key), std::move(value));
    return *this;
}

// A linear search. With a duplicate key, the first one added wins; a value that is not an object
// has no members.
const Json* Json::get(std::string_view key) const {
    if (const auto* o = std::get_if<Object>(&v_))
        for (const auto& [k, v] : *o)
            if (k == key) return &v;
    return nullptr;
}

const Json* Json::at(long i) const {
    // A negative or past-the-end index, or a value that is not an array, gives null instead of
    // failing.
    if (const auto* a = std::get_if<Array>(&v_))
        if (i >= 0 && i < static_cast<long>(a->size())) return &(*a)[i];
    return nullptr;
}

namespace {

void escape(std::string& out, unsigned code) {
    // Eight bytes hold the backslash, the u, four hex digits and the terminator.
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", code);
    out += buf;
}

}  // namespace

// A byte that is not part of UTF-8 text is written as the replacement
// character's escape, so that the JSON stays valid whatever a text holds.
std::string json_string(std::string_view s) {
    std::string out = "\"";
    while (!s.empty()) {
        const char c = s.front();
        // A sequence longer than one byte is copied whole. n of 0 marks a byte that starts no
        // valid sequence, and it is escaped below.
        const size_t n = utf8_sequence(s);
        if (n > 1) {
            out.append(s.substr(0, n));
            s.remove_prefix(n);
            continue;
        }
        // Only one byte is used up here, so after an invalid byte the scan goes on at the next
        // one.
        s.remove_prefix(1);
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (n == 0)
                    escape(out, 0xFFFD);
                else if (byte < 0x20)
                    escape(out, byte);
                else
                    out += c;
        }
    }
    return out + "\"";
}

std::string json_number(double d) {
    // NaN and the infinities have no JSON form, so they print as null.
    return std::isfinite(d) ? number_text(d) : "null";
}

void Json::write(std::string& out) const {
    // Arrays and objects recurse through write, so nesting has no fixed depth, and no spaces are
    // added between items.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                out += json_number(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out += json_string(v);
            } else if constexpr (std::is_same_v<T, Array>) {
                out += '[';
                for (size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ',';
                    v[i].write(out);
                }
                out += ']';
            } else {
                out += '{';
                for (size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ',';
                    // Keys also go through json_string, so a key with quotes or invalid bytes
                    // still gives valid JSON.
                    out += json_string(v[i].first);
                    out += ':';
                    v[i].second.write(out);
                }
                out += '}';
            }
        },
        v_);
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

}  // namespace zv
