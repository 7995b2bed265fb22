#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Json.h"

namespace Vandrel::QM::Core {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// An enumeration gets member names by declaring, in its own namespace,
//   std::span<const EnumEntry<E>> EnumEntries(E);
// that lists its members in declaration order (found by argument lookup).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumMembers() {
  return EnumEntries(E{});
}

// The member name; empty for a value that is not a member.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& entry : EnumMembers<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// The member name, or the decimal number of a value that has no name, so
// that writing never loses a value.
template <NamedEnum E>
std::string EnumText(E value) {
  const std::string_view name = EnumName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member with this number; nullopt for a number that is not a member.
template <NamedEnum E>
std::optional<E> EnumFromNumber(std::underlying_type_t<E> number) {
  for (const auto& entry : EnumMembers<E>()) {
    if (static_cast<std::underlying_type_t<E>>(entry.value) == number) return entry.value;
  }
  return std::nullopt;
}

// Reads a member name (case-sensitive) or the decimal number of a member.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view text) {
  for (const auto& entry : EnumMembers<E>()) {
    if (entry.name == text) return entry.value;
  }
  std::underlying_type_t<E> number{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return EnumFromNumber<E>(number);
}

// Maps keyed by an enumeration are saved as objects whose member names are
// the enumeration's member names: {"Health":120.5,"Attack":30.0}.
template <class Map, class WriteValue>
Json EnumMapToJson(const Map& map, WriteValue&& writeValue) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[EnumText(key)] = writeValue(value);
  return object;
}

template <class Map>
Json EnumMapToJson(const Map& map) {
  return EnumMapToJson(map, [](const auto& value) { return Json(value); });
}

// Sets the entries of the object by key, keeping the map's other entries.
// Unknown keys are skipped; readValue returns std::optional of the value
// (nullopt to skip it) and throws for a value that does not read.
template <class Map, class ReadValue>
void EnumMapFromJson(const Json& object, Map& map, ReadValue&& readValue) {
  using Key = typename Map::key_type;
  RequireObject(object, "a map keyed by names");
  for (const auto& [name, value] : object.items()) {
    const std::optional<Key> key = EnumFromName<Key>(name);
    if (!key) continue;
    auto read = readValue(value);
    if (read) map[*key] = std::move(*read);
  }
}

template <class Map>
void EnumMapFromJson(const Json& object, Map& map) {
  using Value = typename Map::mapped_type;
  EnumMapFromJson(object, map, [](const Json& value) -> std::optional<Value> { return value.template get<Value>(); });
}

}  // namespace Vandrel::QM::Core
