/*
 * Converts JSON values to compact text and back. DumpJson walks the value recursively and appends
 * each piece to a single string, leaving to nlohmann only the strings that need escaping and the
 * rarer value types. ParseJson reports malformed or too deeply nested text as an empty result
 * instead of throwing. ShortestFloatAsDouble prepares a 32-bit float so that it is written with
 * few digits.
 */
#include "core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

void AppendFloatText(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no infinities
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  out += text;
  // Keeps a float recognisable as one when read back: 3.0 is first written as "3" and becomes
  // "3.0", while "1e+20" stays as it is.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Decimal digits, as nlohmann writes whole numbers (without its serializer's set-up).
template <class Whole>
void AppendWholeText(std::string& out, Whole value) {
  // The longest 64-bit whole number takes 20 characters, sign included.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Printable ASCII other than the quote and the backslash: written as it is.
bool NeedsNoEscaping(const std::string& s) {
  // Bytes of 0x80 and above fail whether char is signed (negative) or unsigned (not below 0x7F).
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

// Invalid UTF-8 is replaced rather than thrown on, so one bad text can't stop a whole dump.
void AppendString(std::string& out, const std::string& s) {
  if (NeedsNoEscaping(s)) {  // most keys and texts: nlohmann would write the same bytes
    out.append(1, '"').append(s).append(1, '"');
    return;
  }
  // nlohmann's own escaping (UTF-8 checked, control characters escaped).
  out += Json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Dump(std::string& out, const Json& j) {
  switch (j.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, value] : j.items()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        Dump(out, value);
      }
      out += '}';
      break;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& value : j) {
        if (!first) out += ',';
        first = false;
        Dump(out, value);
      }
      out += ']';
      break;
    }
    case Json::value_t::string: AppendString(out, j.get_ref<const std::string&>()); break;
    case Json::value_t::number_float: AppendFloatText(out, j.get_ref<const Json::number_float_t&>()); break;
    // Signed and unsigned numbers need separate cases because get_ref must name the stored type
    // exactly.
    case Json::value_t::number_integer: AppendWholeText(out, j.get_ref<const Json::number_integer_t&>()); break;
    case Json::value_t::number_unsigned: AppendWholeText(out, j.get_ref<const Json::number_unsigned_t&>()); break;
    default: out += j.dump(); break;
  }
}

}  // namespace

// Widening 0.1f directly gives 0.10000000149011612; going through its shortest text "0.1" gives
// the double 0.1.
double ShortestFloatAsDouble(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = 0.0;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

std::string DumpJson(const Json& json) {
  std::string out;
  Dump(out, json);
  return out;
}

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
  // The callback sees the depth of each opened container.
  bool tooDeep = false;
  // The outermost container has depth 0, so maxDepth 1 accepts [[1]] and refuses [[[1]]].
  Json::parser_callback_t guard = [&tooDeep, maxDepth](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) && depth > maxDepth) {
      tooDeep = true;
    }
    return !tooDeep;
  };
  Json result = Json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/false);
  // Returning false from the callback only drops elements, so the flag is needed to reject the
  // whole text. A valid "null" still yields a value, not nullopt.
  if (tooDeep || result.is_discarded()) return std::nullopt;
  return result;
}
