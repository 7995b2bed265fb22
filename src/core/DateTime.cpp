/*
 * Does calendar and time-span arithmetic on 64-bit tick counts and formats the results. Calendar
 * fields go through DayNumber and ToCivil, which are inverses, while the engine supplies the
 * current time and the UTC offset of an instant. A Local value stores that offset beside its wall
 * ticks: calendar steps rebuild the value through the checking constructor and look the offset up
 * again, whereas steps in real time go through the UTC instant and LocalAtInstant. Steps that
 * leave years 1 to 9999 throw; conversions between local and UTC clip.
 */
#include "core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/Engine.h"

namespace {

constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// 1970-01-01T00:00:00 in ticks.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;

struct CivilDate {
  int year;
  int month;
  int day;
};

// Proleptic Gregorian calendar, days counted from 0001-01-01.
std::int64_t DayNumber(int year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last. 1970-01-01 gives y 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080;
  // 4 * 146097 + 135080 is 719468, which the last line cancels, leaving kUnixEpochDays.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468 + kUnixEpochDays;
}

// The inverse of DayNumber; the time of day drops out in the first division. mp is the month
// counted from March: dayOfYear 306 gives mp 10, hence month 1, day 1 and a year one higher than
// the March-based one.
CivilDate ToCivil(std::int64_t ticks) {
  const std::int64_t z = ticks / kTicksPerDay - kUnixEpochDays + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::int64_t CheckedTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("date-time out of the range of years 1 to 9999");
  return ticks;
}

// For conversions that must yield a value even at the ends of the calendar, where CheckedTicks
// would throw.
std::int64_t ClippedTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

std::int64_t AddChecked(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("time value too large");
  return sum;
}

TimeSpan FromScaled(double value, std::int64_t ticksPerUnit) {
  const double ticks = value * static_cast<double>(ticksPerUnit);
  // The bound is 2^63, the first positive value that does not fit in 64 signed bits. The negated
  // test also rejects NaN, for which the comparison is false.
  if (!(std::fabs(ticks) < 9.2233720368547758e18)) throw std::overflow_error("time span too large");
  return TimeSpan(std::llround(ticks));
}

TimeSpan FromTotalSeconds(std::int64_t seconds) {
  // Dividing the limit keeps the test itself from overflowing: up to 922337203685 seconds pass on
  // either side of zero.
  if (std::llabs(seconds) > INT64_MAX / kTicksPerSecond) throw std::overflow_error("time span too large");
  return TimeSpan(seconds * kTicksPerSecond);
}

std::int32_t OffsetAtInstant(std::int64_t utcTicks) {
  const std::int64_t unixMicros = (utcTicks - kUnixEpochTicks) / 10;
  return static_cast<std::int32_t>(Engine::Clock::LocalOffsetSeconds(unixMicros));
}

// The offset in force at a local wall-clock time. In the hour that a
// daylight-saving change repeats either offset fits and the first one found
// is taken; a time that the change skips gets the offset of the instant it
// would have been.
std::int32_t OffsetForWall(std::int64_t wallTicks) {
  // The wall time is first read as if it were UTC, and the offset found there corrects the second
  // lookup. Take a zone that goes from +1 h to +2 h at 01:00 UTC: for wall 01:30 that day guess is
  // +2 h, second is +1 h, and the last lookup, at 00:30 UTC, confirms +1 h. For the skipped 02:30
  // the last lookup gives +2 h, so guess is returned.
  const std::int32_t guess = OffsetAtInstant(wallTicks);
  const std::int32_t second = OffsetAtInstant(wallTicks - guess * kTicksPerSecond);
  if (second == guess) return guess;
  return OffsetAtInstant(wallTicks - second * kTicksPerSecond) == second ? second : guess;
}

std::int64_t CivilTicks(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
    throw std::out_of_range("invalid date");
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("invalid time of day");
  }
  return DayNumber(year, month, day) * kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

[[noreturn]] void ThrowBadPattern(std::string_view format) {
  throw std::invalid_argument(fmt::format("date-time format: bad pattern in \"{}\"", format));
}

void AppendPadded(std::string& out, std::int64_t value, int width) { out += fmt::format("{:0{}}", value, width); }

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromTotalSeconds(std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromTotalSeconds(std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 +
                                seconds)) {}

TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromScaled(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
  // INT64_MIN has no positive counterpart in 64 bits, so negating it throws; Duration and the
  // binary minus inherit this.
  if (ticks_ == INT64_MIN) throw std::overflow_error("time span too large");
  return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(AddChecked(a.ticks_, b.ticks_)); }
TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + -b; }

std::string TimeSpan::ToString() const {
  // The magnitude as unsigned, so that the smallest span has one too.
  const std::uint64_t magnitude =
      ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  const auto perSecond = static_cast<std::uint64_t>(TicksPerSecond);
  const std::uint64_t totalSeconds = magnitude / perSecond;
  const std::uint64_t fraction = magnitude % perSecond;
  const std::uint64_t days = totalSeconds / 86400;
  // 1.5 days gives "1.12:00:00" and minus 1.5 seconds "-00:00:01.5000000"; the day and fraction
  // parts are left out when zero.
  std::string out = ticks_ < 0 ? "-" : "";
  if (days > 0) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60);
  if (fraction > 0) out += fmt::format(".{:07}", fraction);
  return out;
}

// ---- DateTime ----

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(CheckedTicks(ticks)),
      kind_(kind),
      offsetSeconds_(kind == DateTimeKind::Local ? OffsetForWall(ticks) : 0) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(CivilTicks(year, month, day, hour, minute, second), kind) {}

namespace {

// A device clock outside the calendar (past the year 9999, say) reads as the nearest day the rules can still
// count from: a year of room either side keeps "tomorrow" and "next week" in range, and the game goes on.
std::int64_t ClockUtcTicks() {
  // 400 days in microseconds. The room also absorbs the UTC offset that LocalAtInstant adds, so
  // Now stays within its range check.
  constexpr std::int64_t kMargin = 400 * kTicksPerDay / 10;
  constexpr std::int64_t kMinMicros = -kUnixEpochTicks / 10 + kMargin;
  constexpr std::int64_t kMaxMicros = (DateTime::MaxTicks - kUnixEpochTicks) / 10 - kMargin;
  return kUnixEpochTicks + std::clamp(Engine::WallClock().NowUnixMicros(), kMinMicros, kMaxMicros) * 10;
}

}  // namespace

DateTime DateTime::Now() { return LocalAtInstant(ClockUtcTicks(), OutOfRange::Throw); }

DateTime DateTime::NowIfLater(const DateTime& saved) {
  const DateTime now = Now();
  return saved > now ? now : saved;
}

DateTime DateTime::UtcNow() { return DateTime(ClockUtcTicks(), DateTimeKind::Utc); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("invalid month");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::LocalAtInstant(std::int64_t utcTicks, OutOfRange outOfRange) {
  const std::int32_t offset = OffsetAtInstant(utcTicks);
  const std::int64_t wall = utcTicks + offset * kTicksPerSecond;
  // The Raw constructor keeps the offset just looked up. In an hour that a clock change repeats,
  // the wall time alone fits two offsets, and the public constructor, going through OffsetForWall,
  // could choose the other one and shift the instant.
  return DateTime(Raw{}, outOfRange == OutOfRange::Throw ? CheckedTicks(wall) : ClippedTicks(wall), DateTimeKind::Local,
                  offset);
}

// Goes through the public constructor, which checks the range and looks the offset up afresh: a
// step across a daylight-saving change needs the offset of the new day.
DateTime DateTime::WithWallTicks(std::int64_t wallTicks) const { return DateTime(wallTicks, kind_); }

DateTime DateTime::Date() const { return WithWallTicks(ticks_ - ticks_ % kTicksPerDay); }

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }

::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const { return static_cast<int>(ticks_ / kTicksPerDay - DayNumber(Year(), 1, 1) + 1); }

DateTime DateTime::Add(TimeSpan span) const {
  // A Local value is moved as an instant and turned back into wall time: with a change from +1 h
  // to +2 h at 01:00 UTC, wall 01:30 plus one hour reads 03:30. AddDays(1) keeps the wall time
  // instead, so it may span 23 or 25 hours.
  if (kind_ == DateTimeKind::Local) return LocalAtInstant(AddChecked(InstantTicks(), span.Ticks()), OutOfRange::Throw);
  return DateTime(Raw{}, CheckedTicks(AddChecked(ticks_, span.Ticks())), kind_, 0);
}

DateTime DateTime::AddDays(double days) const {
  return WithWallTicks(AddChecked(ticks_, TimeSpan::FromDays(days).Ticks()));
}

DateTime DateTime::AddMonths(int months) const {
  const CivilDate date = ToCivil(ticks_);
  // Months are counted in one number so that years carry by division. 2023-01-31 plus 1 gives
  // 24277, which is year 2023, remainder 1, so February, and the day is cut to 28. Index 12 is
  // January of year 1, and 120000 is January of year 10000, the first one refused.
  const std::int64_t monthIndex = std::int64_t{date.year} * 12 + (date.month - 1) + months;
  if (monthIndex < 12 || monthIndex >= 10000 * 12)
    throw std::out_of_range("date-time out of the range of years 1 to 9999");
  const int year = static_cast<int>(monthIndex / 12);
  const int month = static_cast<int>(monthIndex % 12) + 1;
  const int day = std::min(date.day, DaysInMonth(year, month));
  return WithWallTicks(DayNumber(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return LocalAtInstant(ticks_, OutOfRange::Clip);
}

DateTime DateTime::ToUniversalTime() const {
  switch (kind_) {
    case DateTimeKind::Utc: return *this;
    // Near the ends of the calendar the UTC instant of a valid local time can fall outside it:
    // 0001-01-01 00:00 at +1 h would be negative and is clipped to 0.
    case DateTimeKind::Local: return DateTime(Raw{}, ClippedTicks(InstantTicks()), DateTimeKind::Utc, 0);
    case DateTimeKind::Unspecified: break;
  }
  return DateTime(Raw{}, ClippedTicks(ticks_ - OffsetForWall(ticks_) * kTicksPerSecond), DateTimeKind::Utc, 0);
}

std::string DateTime::ToString(std::string_view format) const {
  const CivilDate date = ToCivil(ticks_);
  const TimeSpan time = TimeOfDay();
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const char letter = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == letter) ++run;
    const auto width = static_cast<int>(run);
    const auto component = [&](std::int64_t value) {
      // The width is a minimum, so M prints 3 as "3" and 12 as "12", while MM prints "03".
      if (run > 2) ThrowBadPattern(format);
      AppendPadded(out, value, width);
    };
    switch (letter) {
      case 'y':
        if (run != 4) ThrowBadPattern(format);
        AppendPadded(out, date.year, 4);
        break;
      case 'M': component(date.month); break;
      case 'd': component(date.day); break;
      case 'H': component(time.Hours()); break;
      case 'm': component(time.Minutes()); break;
      case 's': component(time.Seconds()); break;
      case 'f':
        if (run > 7) ThrowBadPattern(format);
        // The fraction is padded to seven digits first and then cut, not rounded: 512345 ticks
        // become "0512345", and fff gives "051".
        out += fmt::format("{:07}", ticks_ % kTicksPerSecond).substr(0, run);
        break;
      default: out.append(run, letter); break;
    }
    i += run;
  }
  return out;
}

std::pair<std::int64_t, std::int64_t> DateTime::ComparableTicks(const DateTime& a, const DateTime& b) {
  // An Unspecified value has no known offset, so wall ticks are the one measure both sides share.
  if (a.kind_ == DateTimeKind::Unspecified || b.kind_ == DateTimeKind::Unspecified) return {a.ticks_, b.ticks_};
  return {a.InstantTicks(), b.InstantTicks()};
}

TimeSpan operator-(const DateTime& a, const DateTime& b) {
  const auto [x, y] = DateTime::ComparableTicks(a, b);
  return TimeSpan(x - y);
}

// Kinds need not match: 10:00 Utc equals 12:00 Local at +2 h, since both name the same instant.
bool operator==(const DateTime& a, const DateTime& b) {
  const auto [x, y] = DateTime::ComparableTicks(a, b);
  return x == y;
}

std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
  const auto [x, y] = DateTime::ComparableTicks(a, b);
  return x <=> y;
}
