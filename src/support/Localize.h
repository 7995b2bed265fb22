#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The languages a text table can be written in. The numbers are stored in the
// device preferences; the member names name the table files.
enum class Localize : std::int32_t {
  Chinese = 0,
  English = 1,
  Japanese = 2,
  Russian = 3,
  French = 4,
  German = 5,
  Korean = 6,
  TraditionalChinese = 7,
};

std::string_view LocalizeName(Localize language);
// The member of a stored number; none for a number that names no language.
std::optional<Localize> LocalizeFromNumber(int number);
