// A small JSON value: enough to build the runner's dump, walk it by path and
// print it on one line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zv {

class Json {
  public:
    using Array = std::vector<Json>;
    // Keys keep the order in which they were added.
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool b) : v_(b) {}                           // NOLINT(google-explicit-constructor)
    Json(double d) : v_(d) {}                         // NOLINT(google-explicit-constructor)
    Json(int i) : v_(static_cast<double>(i)) {}       // NOLINT(google-explicit-constructor)
    Json(std::string s) : v_(std::move(s)) {}         // NOLINT(google-explicit-constructor)
    Json(std::string_view s) : v_(std::string(s)) {}  // NOLINT(google-explicit-constructor)
    Json(const char* s) : v_(std::string(s)) {}       // NOLINT(google-explicit-constructor)
    Json(Array a) : v_(std::move(a)) {}               // NOLINT(google-explicit-constructor)
    Json(Object o) : v_(std::move(o)) {}              // NOLINT(google-explicit-constructor)

    // Adds a key to an object.
    Json& add(std::string key, Json value);
    // The member under `key`, or nothing.
    const Json* get(std::string_view key) const;
    // The element at `i` of an array, or nothing.
    const Json* at(long i) const;

    std::string dump() const;

  private:
    void write(std::string& out) const;
    std::variant<std::monostate, bool, double, std::string, Array, Object> v_ = Object{};
};

std::string json_string(std::string_view s);
std::string json_number(double d);

}  // namespace zv
