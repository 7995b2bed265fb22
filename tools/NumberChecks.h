#pragma once
// Checks of number options, shared by the command-line tool and the client:
// finite numbers in the range they can take, with the range in the message.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace NumberChecks {

// The whole text as a finite number of type T; none for anything else (nan, inf, 1e400, "5x").
template <class T>
std::optional<T> ParseFinite(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || last != end || !std::isfinite(static_cast<double>(value))) {
    return std::nullopt;
  }
  return value;
}

template <class T>
CLI::Validator From(T min, T max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        const std::optional<T> value = ParseFinite<T>(text);
        if (value && *value >= min && *value <= max) return "";
        return fmt::format("{} is not a number from {} to {}", text, min, max);
      },
      fmt::format("{} to {}", min, max));
}

// Above 0 (a length of time) and at most max.
inline CLI::Validator AboveZeroUpTo(double max) {
  return CLI::Validator(
      [max](std::string& text) -> std::string {
        const std::optional<double> value = ParseFinite<double>(text);
        if (value && *value > 0 && *value <= max) return "";
        return fmt::format("{} is not a number above 0 and at most {}", text, max);
      },
      fmt::format("above 0, at most {}", max));
}

}  // namespace NumberChecks
