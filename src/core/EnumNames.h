#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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
[[nodiscard]] std::optional<E> EnumFromNumber(std::underlying_type_t<E> number) {
  for (const auto& entry : EnumMembers<E>()) {
    if (static_cast<std::underlying_type_t<E>>(entry.value) == number) return entry.value;
  }
  return std::nullopt;
}

// Reads a member name (case-sensitive) or the decimal number of a member.
template <NamedEnum E>
[[nodiscard]] std::optional<E> EnumFromName(std::string_view text) {
  for (const auto& entry : EnumMembers<E>()) {
    if (entry.name == text) return entry.value;
  }
  std::underlying_type_t<E> number{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return EnumFromNumber<E>(number);
}

}  // namespace Vandrel::QM::Core
