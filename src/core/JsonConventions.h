#pragma once
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/Json.h"

// Conventions of the save files beyond plain values (see core/Json.h for the
// writer and ReadMember).

// ---- date-times ----

// ISO 8601: "2026-01-05T09:00:00.5+01:00". The fraction has at most seven
// digits and no trailing zeros; Local values carry their offset, Utc ones a
// "Z", Unspecified ones nothing.
std::string DateTimeToJsonText(const DateTime& time);
// An offset is converted to local time, "Z" gives a Utc value and no offset an
// Unspecified one. nullopt for text of another form.
[[nodiscard]] std::optional<DateTime> DateTimeFromJsonText(std::string_view text);

void to_json(Json& json, const DateTime& time);
// Throws a JSON type error for a value that is not date-time text, so that
// ReadMember leaves the field as it was.
void from_json(const Json& json, DateTime& time);

// ---- pairs: {"Item1":..,"Item2":..} ----

template <class A, class B>
Json PairToJson(const std::pair<A, B>& pair) {
  Json json = Json::object();
  json["Item1"] = pair.first;
  json["Item2"] = pair.second;
  return json;
}

// Sets the members present in the file; the others keep their values.
template <class A, class B>
void PairFromJson(const Json& json, std::pair<A, B>& pair) {
  ReadMember(json, "Item1", pair.first);
  ReadMember(json, "Item2", pair.second);
}

// ---- maps keyed by a number: {"-1":..,"3":..} ----

template <class Map>
Json NumberMapToJson(const Map& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[std::to_string(key)] = value;
  return object;
}

// Sets the entries of the object by key, keeping the map's other entries.
// Members whose name is not a decimal number are skipped; a value that does
// not read throws.
template <class Map>
void NumberMapFromJson(const Json& object, Map& map) {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;
  RequireObject(object, "a map keyed by numbers");
  for (const auto& [name, value] : object.items()) {
    Key key{};
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, key);
    if (name.empty() || ec != std::errc{} || ptr != end) continue;
    map[key] = value.template get<Value>();
  }
}

// ---- maps keyed by an enumeration ----

namespace Vandrel::QM::Core {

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

// ---- shared records: a missing one is null ----

// Reads a member into a shared record: null makes it none; an object fills the
// record the constructor made, or a new one when there is none. Other values
// throw.
template <class T>
void ReadSharedMember(const Json& object, const char* name, std::shared_ptr<T>& target) {
  RequireObject(object, name);
  const auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_null()) {
    target.reset();
    return;
  }
  if (target) {
    it->get_to(*target);
  } else {
    target = std::make_shared<T>(it->template get<T>());
  }
}

// `Json json = sharedRecord;` writes null for none; reading null gives none.
namespace nlohmann {
template <class T>
struct adl_serializer<std::shared_ptr<T>> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const std::shared_ptr<T>& value) {
    if (value) {
      json = *value;
    } else {
      json = nullptr;
    }
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, std::shared_ptr<T>& value) {
    value = json.is_null() ? nullptr : std::make_shared<T>(json.template get<T>());
  }
};
}  // namespace nlohmann
