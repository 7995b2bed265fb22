#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

// Sizes and indices are std::size_t while the rules' counts, levels and
// positions are signed. Where a value crosses from one to the other it goes
// through here: a value the other side cannot hold is a fault to report,
// never a number that silently wraps.
namespace Checked {

template <class To, class From>
constexpr To Convert(From value) {
  static_assert(std::is_integral_v<To> && std::is_integral_v<From>, "integers only");
  if (!std::in_range<To>(value)) throw std::out_of_range("integer out of range: " + std::to_string(value));
  return static_cast<To>(value);
}

// A signed count or position used as a size or an index.
template <class From>
constexpr std::size_t ToSize(From value) {
  return Convert<std::size_t>(value);
}

}  // namespace Checked
