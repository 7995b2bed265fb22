#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Save files and tables are JSON. Member order of tables is the file's order,
// so the tree keeps insertion order.
using Json = nlohmann::ordered_json;

// Compact text as the save files are written: no whitespace, numbers with a
// fraction in the shortest form that reads back to the same value, always
// with a point or an exponent (1.0).
std::string DumpJson(const Json& json);

// The double nearest to the shortest text of a 32-bit float (0.052f gives
// 0.052). Floats enter the tree as this value, so they are written as their
// own shortest text while doubles keep every digit they need.
double ShortestFloatAsDouble(float value);

// Parses text; nullopt when it is not JSON. Nesting deeper than maxDepth is
// refused so that hostile files cannot exhaust the stack.
std::optional<Json> ParseJson(std::string_view text, int maxDepth = 512);

// Reading helpers that never throw: a member that is absent or of another
// type leaves the target as it was.
template <class T>
void ReadMember(const Json& object, const char* name, T& target) {
  if (!object.is_object()) return;
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return;
  try {
    target = it->template get<T>();
  } catch (const nlohmann::json::exception&) {
  }
}

namespace nlohmann {
template <>
struct adl_serializer<float> {
  template <class BasicJson>
  static void to_json(BasicJson& json, float value) {
    json = ShortestFloatAsDouble(value);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, float& value) {
    value = static_cast<float>(json.template get<double>());
  }
};
}  // namespace nlohmann
