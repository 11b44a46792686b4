// Reaching a record's fields by name: one table per record, each entry with the
// field's name, kind and read and write operations. Used by the scenario
// runner's dump and set, and by tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "battle/numbers.h"

namespace zv {

enum class FieldKind { Whole, Flag, Number, Text };

// Whole and Number fields are carried as double; Flag as bool; Text as string.
using FieldValue = std::variant<double, bool, std::string>;

template <class R>
struct FieldDef {
    std::string_view name;
    FieldKind kind;
    FieldValue (*get)(const R&);
    void (*set)(R&, const FieldValue&);  // the value must be of the field's kind
};

template <class T>
constexpr FieldKind kind_of() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Flag;
    if constexpr (std::is_same_v<T, std::string>) return FieldKind::Text;
    if constexpr (std::is_same_v<T, double>) return FieldKind::Number;
    return FieldKind::Whole;  // Whole16 and the 32-bit whole numbers
}

// Whether a value may be written to a field of this kind.
inline bool fits(FieldKind kind, const FieldValue& v) {
    switch (kind) {
        case FieldKind::Flag:
            return std::holds_alternative<bool>(v);
        case FieldKind::Text:
            return std::holds_alternative<std::string>(v);
        default:
            return std::holds_alternative<double>(v);
    }
}

template <class R, class T, T R::*M>
FieldDef<R> make_field(std::string_view name) {
    return {name, kind_of<T>(),
            [](const R& r) -> FieldValue {
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
                    return r.*M;
                else
                    return static_cast<double>(r.*M);
            },
            [](R& r, const FieldValue& v) {
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
                    r.*M = std::get<T>(v);
                else if constexpr (std::is_same_v<T, int32_t>)
                    r.*M = to_whole32(std::get<double>(v));
                else
                    r.*M = std::get<double>(v);
            }};
}

#define ZV_FIELD(R, f) ::zv::make_field<R, decltype(R::f), &R::f>(#f)

template <class R>
const FieldDef<R>* find_field(std::span<const FieldDef<R>> table, std::string_view name) {
    for (const auto& f : table)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace zv
