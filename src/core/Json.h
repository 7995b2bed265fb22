#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/JsonFwd.h"

// Save files and tables are JSON. Member order of tables is the file's order,
// so the tree keeps insertion order (Json is the ordered tree, core/JsonFwd.h).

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
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, int maxDepth = 512);

// A value of a save file that its field cannot hold: another JSON type, a
// number beyond the field's range, a fraction for a whole number. The record
// that holds it does not read, so that its file is kept aside whole instead
// of being read in part and overwritten.
class JsonValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value itself when it is a JSON object; throws JsonValueError otherwise
// (what names the record for the message).
inline const Json& RequireObject(const Json& json, const char* what) {
  if (!json.is_object()) throw JsonValueError(std::string(what) + " is not a JSON object but " + json.type_name());
  return json;
}

// The member, or nullptr when it is absent or null; a member of another JSON
// type than type (an object, an array) throws JsonValueError.
inline const Json* FindMember(const Json& object, const char* name, Json::value_t type) {
  RequireObject(object, name);
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  if (it->type() != type) {
    throw JsonValueError(std::string("member \"") + name + "\" is " + it->type_name() + ", not " +
                         Json(type).type_name());
  }
  return &*it;
}

// Sets target from the member; an absent or null member leaves it as it was.
// A member of another type throws (a JSON type error or JsonValueError), as
// does an object that is not a JSON object.
template <class T>
void ReadMember(const Json& object, const char* name, T& target) {
  RequireObject(object, name);
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return;
  target = it->template get<T>();
}

namespace JsonNumbers {

// The number as a whole value of T; throws JsonValueError unless it is one.
template <class T, class BasicJson>
T Whole(const BasicJson& json) {
  using Limits = std::numeric_limits<T>;
  if (json.is_number_unsigned()) {
    const auto value = json.template get_ref<const typename BasicJson::number_unsigned_t&>();
    if (std::in_range<T>(value)) return static_cast<T>(value);
  } else if (json.is_number_integer()) {
    const auto value = json.template get_ref<const typename BasicJson::number_integer_t&>();
    if (std::in_range<T>(value)) return static_cast<T>(value);
  } else if (json.is_number_float()) {
    const double value = json.template get_ref<const typename BasicJson::number_float_t&>();
    // max + 1 is a power of two, exact as a double even where max is not.
    if (value == std::floor(value) && value >= static_cast<double>(Limits::min()) &&
        value < static_cast<double>(Limits::max()) + 1.0) {
      return static_cast<T>(value);
    }
  } else {
    throw JsonValueError("expected a number, found " + std::string(json.type_name()));
  }
  throw JsonValueError("the number " + json.dump() + " is out of range");
}

// A finite number.
template <class BasicJson>
double Finite(const BasicJson& json) {
  if (!json.is_number()) throw JsonValueError("expected a number, found " + std::string(json.type_name()));
  const double value = json.is_number_float() ? json.template get_ref<const typename BasicJson::number_float_t&>()
                       : json.is_number_unsigned()
                           ? static_cast<double>(json.template get_ref<const typename BasicJson::number_unsigned_t&>())
                           : static_cast<double>(json.template get_ref<const typename BasicJson::number_integer_t&>());
  if (!std::isfinite(value)) throw JsonValueError("the number is not finite");
  return value;
}

}  // namespace JsonNumbers

namespace nlohmann {
template <>
struct adl_serializer<float> {
  template <class BasicJson>
  static void to_json(BasicJson& json, float value) {
    json = ShortestFloatAsDouble(value);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, float& value) {
    const double number = JsonNumbers::Finite(json);
    if (std::fabs(number) > std::numeric_limits<float>::max()) throw JsonValueError("the number is beyond a float");
    value = static_cast<float>(number);
  }
};

template <>
struct adl_serializer<double> {
  template <class BasicJson>
  static void to_json(BasicJson& json, double value) {
    ::nlohmann::to_json(json, value);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, double& value) {
    value = JsonNumbers::Finite(json);
  }
};

// Whole numbers and enumerations (saved as their numbers) read only from a
// number their type holds: never a wrapped or undefined conversion.
template <class T>
struct adl_serializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  template <class BasicJson>
  static void to_json(BasicJson& json, T value) {
    ::nlohmann::to_json(json, value);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, T& value) {
    value = JsonNumbers::Whole<T>(json);
  }
};

template <class T>
struct adl_serializer<T, std::enable_if_t<std::is_enum_v<T>>> {
  template <class BasicJson>
  static void to_json(BasicJson& json, T value) {
    ::nlohmann::to_json(json, value);
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, T& value) {
    value = static_cast<T>(JsonNumbers::Whole<std::underlying_type_t<T>>(json));
  }
};
}  // namespace nlohmann
