#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// One value put into a localized text: a whole number, a float, a double or a text.
class FormatArg {
 public:
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T value)
      : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value)) {}

  using Value = std::variant<std::int64_t, float, double, std::string>;
  const Value& value() const { return value_; }

 private:
  Value value_;
};

// Fills the placeholders of a localized text the way the texts are written:
// "{0}", "{1}" ... by position; "{0:N2}" a number with thousands separators and two
// decimals (N0 to N99); "{0:F1}" fixed decimals without separators; "{0:D2}" a whole
// number of at least two digits; "{{" and "}}" for literal braces. Numbers round
// half away from zero. A brace that does not make a placeholder (a translator's
// slip, an index beyond the values, an unknown format) is kept as written, so a
// faulty text still shows and never stops the game.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args);
