#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Save files and tables are JSON. Member order of tables is the file's order,
// so the tree keeps insertion order.
using Json = nlohmann::ordered_json;

// Compact text as the save files are written: no whitespace, floats in the
// shortest form that reads back to the same value, always with a point or an
// exponent (1.0). A value that is exactly a 32-bit float is written as that
// float (0.052f is "0.052"); any other is written as the shortest double.
std::string DumpJson(const Json& json);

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
