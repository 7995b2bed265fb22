#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A length of time in 100-nanosecond ticks.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
  static const TimeSpan Zero;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds);

  // Rounded to the nearest tick; throws std::overflow_error out of range.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Whole components, truncated towards zero (1.5 days: Days 1, Hours 12).
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const;
  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  TimeSpan operator-() const;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in ticks since 0001-01-01 00:00:00.
//
// A Local value keeps its wall-clock ticks for the calendar and the UTC offset
// that was in force then, so that the difference of two Local values is the
// absolute time between them: a daylight-saving change neither adds nor takes
// an hour from a duration. Calendar steps (AddDays, AddMonths, AddYears, Date)
// move the wall clock; duration steps (a TimeSpan, AddHours and smaller) move
// the instant. Values of which one is Unspecified compare and subtract by their
// wall-clock ticks.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
  static const DateTime MinValue;
  static const DateTime MaxValue;

  constexpr DateTime() = default;
  // Throw std::out_of_range for values outside year 1 to 9999.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // Local time now, from the engine's wall clock.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  // A saved time later than now (the clock was moved back since) counts as
  // now, so that what waits for time to pass since then does not freeze.
  static DateTime NowIfLater(const DateTime& saved);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Offset from UTC of a Local value; zero for the other kinds.
  TimeSpan UtcOffset() const { return TimeSpan(offsetSeconds_ * TimeSpan::TicksPerSecond); }

  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  ::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;

  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddDays(double days) const;
  // The day is clipped to the end of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // Local and Utc convert into each other; Unspecified counts as UTC for
  // ToLocalTime and as local for ToUniversalTime. Results are clipped to the
  // representable range.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Patterns of yyyy, MM, M, dd, d, HH, H, mm, m, ss, s and f to fffffff; any
  // other character stands for itself. Throws std::invalid_argument for other
  // runs of those letters.
  std::string ToString(std::string_view format) const;
  std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

  friend DateTime operator+(const DateTime& time, TimeSpan span) { return time.Add(span); }
  friend DateTime operator-(const DateTime& time, TimeSpan span) { return time.Add(-span); }
  friend TimeSpan operator-(const DateTime& a, const DateTime& b);
  friend bool operator==(const DateTime& a, const DateTime& b);
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b);

 private:
  struct Raw {};
  constexpr DateTime(Raw, std::int64_t ticks, DateTimeKind kind, std::int32_t offsetSeconds)
      : ticks_(ticks), kind_(kind), offsetSeconds_(offsetSeconds) {}
  enum class OutOfRange { Throw, Clip };
  static DateTime LocalAtInstant(std::int64_t utcTicks, OutOfRange outOfRange);
  // Ticks of the instant in UTC; meaningful for Local and Utc values.
  std::int64_t InstantTicks() const { return ticks_ - offsetSeconds_ * TimeSpan::TicksPerSecond; }
  static std::pair<std::int64_t, std::int64_t> ComparableTicks(const DateTime& a, const DateTime& b);
  DateTime WithWallTicks(std::int64_t wallTicks) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::int32_t offsetSeconds_ = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{Raw{}, DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
