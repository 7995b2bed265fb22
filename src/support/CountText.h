#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A unit of short counts: the value it stands for and its sign ("K" for 1000).
struct CountUnit {
  std::uint64_t scale = 1;
  std::string suffix;
};

// The units of the current language, read from its "UI_CountUnits" text
// ("1000:K,1000000:M,1000000000:B"); none when the text is missing or faulty.
std::vector<CountUnit> CurrentCountUnits();

// A count as every counter and reward shows it: exact below 10,000; from there
// the largest unit it reaches, with three significant digits rounded down
// (12.3K, 4.56M, 7.89B; 1.23万), so the text is never more than it holds.
std::string ShortCount(std::int64_t value, std::span<const CountUnit> units);
std::string ShortCount(std::int64_t value);
// The exact count with thousands separators, for where the player holds or hovers.
std::string ExactCount(std::int64_t value);
