#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/Json.h"
#include "core/JsonConventions.h"

// A record's save form, described once: for each field its name in the file,
// the member that holds it, how its value is written and read (a codec) and
// which values the rules produce (a check). Both the record's JSON text and
// its reading are made from it. A record opts in with a specialization:
//
//   template <> struct SaveForm<CellPos> {
//     static constexpr const char* what = "a cell";  // for messages
//     static constexpr auto fields = std::tuple{SaveField("x", &CellPos::x), SaveField("y", &CellPos::y)};
//   };
//
// Writing gives an object of the fields in their order. Reading sets the
// fields present in the file and keeps what the constructor set for the
// others; a value of another type throws (the record does not read), a value
// that reads but that the rules never produce is repaired with a log line.
template <class T>
struct SaveForm;

template <class T>
concept HasSaveForm = requires {
  SaveForm<T>::fields;
};

// ---- repairs

// Logs the repair of a read value and counts it.
void ReportRepair(const char* what, const char* field, const std::string& read, const std::string& repaired);
// Logs a part of a record that is dropped as it is read, and counts it.
void ReportDropped(const std::string& message);
// How many repairs were reported so far; a record read with more is changed.
std::uint64_t RepairCount();

// ---- checks: what the rules produce

struct AnyValue {
  template <class V, class Record>
  void Apply(const char*, const char*, V&, const V&, const Record&) const {}
};

// Between low and high; a value outside is moved to the nearer end.
template <class V>
struct InRange {
  V low;
  V high;
  template <class Record>
  void Apply(const char* what, const char* field, V& value, const V&, const Record&) const {
    if (!(value < low) && !(high < value)) return;
    const std::string read = DumpJson(Json(value));
    value = value < low ? low : high;
    ReportRepair(what, field, read, DumpJson(Json(value)));
  }
};

// Bounds known only once the tables are loaded.
template <class V>
struct InRangeOf {
  V (*low)();
  V (*high)();
  template <class Record>
  void Apply(const char* what, const char* field, V& value, const V& before, const Record& record) const {
    InRange<V>{low(), high()}.Apply(what, field, value, before, record);
  }
};

// The time of a past event: never so late that the rules' date steps from it
// (a day, a week) leave the calendar.
inline constexpr InRangeOf<DateTime> EventTime{[] { return DateTime::MinValue; },
                                               [] { return DateTime::MaxValue.AddDays(-400); }};

// A value that fails the test (of the value and the record read so far)
// gives way to the one the record had before it was read (the
// constructor's, or the table's).
template <class V, class Owner>
struct Accepted {
  bool (*test)(const V&, const Owner&);
  static constexpr bool keepsBefore = true;
  void Apply(const char* what, const char* field, V& value, const V& before, const Owner& record) const {
    if (test(value, record)) return;
    const std::string read = DumpJson(Json(value));
    value = before;
    ReportRepair(what, field, read, DumpJson(Json(value)));
  }
};

template <class Check>
concept KeepsBefore = requires {
  Check::keepsBefore;
};

// ---- codecs: how a value is written and read

// The value's own JSON; null reads as absent.
struct AsValue {
  template <class V>
  Json Write(const V& value) const {
    return Json(value);
  }
  template <class V>
  void Read(const Json& json, V& value) const {
    if (!json.is_null()) value = json.template get<V>();
  }
};

// A record filled in place: members the file lacks keep their values.
struct AsRecord {
  template <class V>
  Json Write(const V& value) const {
    return Json(value);
  }
  template <class V>
  void Read(const Json& json, V& value) const {
    if (!json.is_null()) RequireObject(json, SaveForm<V>::what).get_to(value);
  }
};

// Null for an empty list.
struct AsValueOrNullWhenEmpty {
  template <class V>
  Json Write(const V& value) const {
    return value.empty() ? Json(nullptr) : Json(value);
  }
  template <class V>
  void Read(const Json& json, V& value) const {
    AsValue{}.Read(json, value);
  }
};

// A list of records, each appended as it reads; keep (when given) decides on
// each read record and logs the ones it drops.
template <class Element>
struct AsRecordList {
  const char* what;
  bool (*keep)(const Element&, const Json&) = nullptr;

  Json Write(const std::vector<Element>& list) const {
    Json array = Json::array();
    for (const Element& element : list) array.push_back(Json(element));
    return array;
  }
  void Read(const Json& json, std::vector<Element>& list) const {
    if (json.is_null()) return;
    RequireArray(json);
    for (const Json& value : json) {
      Element element{};
      RequireObject(value, what).get_to(element);
      if (keep == nullptr || keep(element, value)) list.push_back(std::move(element));
    }
  }

 private:
  static void RequireArray(const Json& json) {
    if (!json.is_array()) throw JsonValueError(std::string("a list is ") + json.type_name());
  }
};

// A list of shared records, each a new one.
template <class Element>
struct AsSharedList {
  const char* what;
  bool (*keep)(const Element&, const Json&) = nullptr;

  Json Write(const std::vector<std::shared_ptr<Element>>& list) const {
    Json array = Json::array();
    for (const auto& element : list) array.push_back(Json(*element));
    return array;
  }
  void Read(const Json& json, std::vector<std::shared_ptr<Element>>& list) const {
    if (json.is_null()) return;
    if (!json.is_array()) throw JsonValueError(std::string("a list is ") + json.type_name());
    for (const Json& value : json) {
      auto element = std::make_shared<Element>();
      RequireObject(value, what).get_to(*element);
      if (keep == nullptr || keep(*element, value)) list.push_back(std::move(element));
    }
  }
};

// A shared record: null for none. Reading an object fills the record the
// constructor made (or a new one); null makes it none when nullIsNone.
struct AsShared {
  bool nullIsNone = true;

  template <class T>
  Json Write(const std::shared_ptr<T>& value) const {
    return value ? Json(*value) : Json(nullptr);
  }
  template <class T>
  void Read(const Json& json, std::shared_ptr<T>& value) const {
    if (json.is_null()) {
      if (nullIsNone) value.reset();
      return;
    }
    RequireObject(json, SaveForm<T>::what);
    if (!value) value = std::make_shared<T>();
    json.get_to(*value);
  }
};

// A fixed-size list: the file's first entries, the rest filled.
template <class T, std::size_t N>
struct AsFixedArray {
  T fill;

  Json Write(const std::array<T, N>& array) const { return Json(array); }
  void Read(const Json& json, std::array<T, N>& array) const {
    if (json.is_null()) return;
    if (!json.is_array()) throw JsonValueError(std::string("a list is ") + json.type_name());
    array.fill(fill);
    for (std::size_t i = 0; i < N && i < json.size(); ++i) array[i] = json[i].template get<T>();
  }
};

// A map keyed by an enumeration, {"Health":..}; unknown names are skipped.
template <class Map>
struct AsEnumMap {
  Json Write(const Map& map) const { return Vandrel::QM::Core::EnumMapToJson(map); }
  void Read(const Json& json, Map& map) const {
    if (!json.is_null()) Vandrel::QM::Core::EnumMapFromJson(json, map);
  }
};

// The same with its own values: read gives an entry's value, or none to skip
// the entry.
template <class Map>
struct AsEnumMapOf {
  using Value = typename Map::mapped_type;
  Json (*write)(const Value&);
  std::optional<Value> (*read)(const Json&);

  Json Write(const Map& map) const { return Vandrel::QM::Core::EnumMapToJson(map, write); }
  void Read(const Json& json, Map& map) const {
    if (!json.is_null()) Vandrel::QM::Core::EnumMapFromJson(json, map, read);
  }
};

// A list of pairs, each {"Item1":..,"Item2":..}.
struct AsPairList {
  template <class A, class B>
  Json Write(const std::vector<std::pair<A, B>>& list) const {
    Json array = Json::array();
    for (const auto& pair : list) array.push_back(PairToJson(pair));
    return array;
  }
  template <class A, class B>
  void Read(const Json& json, std::vector<std::pair<A, B>>& list) const {
    if (json.is_null()) return;
    if (!json.is_array()) throw JsonValueError(std::string("a list is ") + json.type_name());
    for (const Json& value : json) {
      std::pair<A, B> pair{};
      PairFromJson(value, pair);
      list.push_back(pair);
    }
  }
};

// ---- fields

template <class Owner, class Value, class Codec = AsValue, class Check = AnyValue>
struct SaveField {
  constexpr SaveField(const char* fieldName, Value Owner::*fieldMember, Codec fieldCodec = {}, Check fieldCheck = {})
      : name(fieldName), member(fieldMember), codec(fieldCodec), check(fieldCheck) {}

  const char* name;
  Value Owner::*member;
  Codec codec;
  Check check;
};

// The fields of a base record, then the record's own.
template <class Base, class... Fields>
constexpr auto FieldsAfter(Fields... fields) {
  return std::tuple_cat(SaveForm<Base>::fields, std::tuple{fields...});
}

template <class T>
void WriteSaveForm(Json& json, const T& record) {
  json = Json::object();
  std::apply([&](const auto&... field) { ((json[field.name] = field.codec.Write(record.*field.member)), ...); },
             SaveForm<T>::fields);
}

template <class T, class Field>
void ReadSaveField(const Json& json, const Field& field, T& record) {
  const auto it = json.find(field.name);
  if (it == json.end()) return;
  auto& value = record.*field.member;
  using Value = std::remove_reference_t<decltype(value)>;
  if constexpr (KeepsBefore<decltype(field.check)>) {
    const Value before = value;
    field.codec.Read(*it, value);
    if (!it->is_null()) field.check.Apply(SaveForm<T>::what, field.name, value, before, record);
  } else {
    field.codec.Read(*it, value);
    if (!it->is_null()) field.check.Apply(SaveForm<T>::what, field.name, value, value, record);
  }
}

// Reads the record's field number I alone.
template <std::size_t I, class T>
void ReadSaveFieldAt(const Json& json, T& record) {
  RequireObject(json, SaveForm<T>::what);
  ReadSaveField(json, std::get<I>(SaveForm<T>::fields), record);
}

// A record whose fields must together hold something completes itself once
// they are read (with a repair logged for what it adds).
template <class T>
concept CompletesAfterReading = requires(T& record) {
  SaveForm<T>::Complete(record);
};

template <class T>
void ReadSaveForm(const Json& json, T& record) {
  RequireObject(json, SaveForm<T>::what);
  std::apply([&](const auto&... field) { (ReadSaveField(json, field, record), ...); }, SaveForm<T>::fields);
  if constexpr (CompletesAfterReading<T>) SaveForm<T>::Complete(record);
}

namespace nlohmann {
template <class T>
struct adl_serializer<T, std::enable_if_t<HasSaveForm<T>>> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const T& record) {
    WriteSaveForm(json, record);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, T& record) {
    ReadSaveForm(json, record);
  }
};
}  // namespace nlohmann
