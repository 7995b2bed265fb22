/*
 * Converts date-times to and from the ISO 8601 text kept in the JSON tree. Reading goes in stages
 * over one IsoReader, which gives up characters from the front, so the stages must run in text
 * order: date and time first, then the suffix. WallTime leaves it to DateTime to decide whether
 * the fields exist on the calendar, and the suffix decides the kind of the result.
 */
#include "core/JsonConventions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Reads fixed-width decimal fields from the front of the text.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : text_(text) {}

  // Consumes exactly count digits, or nothing at all when the text is too short or holds another
  // character. Callers ask for at most seven, which an int holds.
  std::optional<int> Digits(std::size_t count) {
    if (text_.size() < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const char c = text_[i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    text_.remove_prefix(count);
    return value;
  }
  bool Skip(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  std::size_t DigitRun() const {
    std::size_t n = 0;
    while (n < text_.size() && text_[n] >= '0' && text_[n] <= '9') ++n;
    return n;
  }
  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view text_;
};

struct IsoFields {
  int year, month, day, hour, minute, second;
  std::int64_t fractionTicks = 0;
};

// Checks only the shape of the text: month 13 passes here and is left for WallTime to refuse.
std::optional<IsoFields> ReadDateAndTime(IsoReader& in) {
  const auto year = in.Digits(4);
  if (!year || !in.Skip('-')) return std::nullopt;
  const auto month = in.Digits(2);
  if (!month || !in.Skip('-')) return std::nullopt;
  const auto day = in.Digits(2);
  if (!day || !in.Skip('T')) return std::nullopt;
  const auto hour = in.Digits(2);
  if (!hour || !in.Skip(':')) return std::nullopt;
  const auto minute = in.Digits(2);
  if (!minute || !in.Skip(':')) return std::nullopt;
  const auto second = in.Digits(2);
  if (!second) return std::nullopt;
  IsoFields f{*year, *month, *day, *hour, *minute, *second};
  if (in.Skip('.')) {
    const std::size_t digits = in.DigitRun();
    if (digits < 1 || digits > 7) return std::nullopt;
    f.fractionTicks = *in.Digits(digits);
    // Scales the fraction to seven places, the size of a tick: ".25" reads as 25 and five
    // multiplications give 2500000.
    for (std::size_t i = digits; i < 7; ++i) f.fractionTicks *= 10;
  }
  return f;
}

// "+01:00", "-0530" or "+01"; seconds east of UTC.
std::optional<int> ReadOffset(IsoReader& in, int sign) {
  const auto hours = in.Digits(2);
  if (!hours) return std::nullopt;
  int minutes = 0;
  if (!in.AtEnd()) {
    // The colon is optional, but two minute digits must follow whatever comes after the hours, so
    // "+01:" does not read.
    in.Skip(':');
    const auto m = in.Digits(2);
    if (!m) return std::nullopt;
    minutes = *m;
  }
  if (*hours > 14 || minutes > 59) return std::nullopt;
  return sign * (*hours * 3600 + minutes * 60);
}

// Turns the std::out_of_range that DateTime throws for impossible fields into nullopt.
std::optional<DateTime> WallTime(const IsoFields& f, DateTimeKind kind) {
  try {
    const DateTime wall(f.year, f.month, f.day, f.hour, f.minute, f.second, kind);
    return wall.AddTicks(f.fractionTicks);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// The fields must already have passed WallTime, since its result is dereferenced unchecked.
DateTime LocalFromOffsetTime(const IsoFields& f, int offsetSeconds) {
  // Computed in ticks so that a time near either end of the range is clipped
  // to it rather than refused.
  const DateTime wall = *WallTime(f, DateTimeKind::Unspecified);
  // East of UTC is ahead of it, so the offset is subtracted: 09:00 at +01:00 (3600 seconds)
  // becomes 08:00 UTC.
  const std::int64_t utc =
      std::clamp<std::int64_t>(wall.Ticks() - offsetSeconds * TimeSpan::TicksPerSecond, 0, DateTime::MaxTicks);
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

std::string DateTimeToJsonText(const DateTime& time) {
  std::string text = time.ToString("yyyy-MM-ddTHH:mm:ss");
  if (const std::int64_t fraction = time.Ticks() % TimeSpan::TicksPerSecond; fraction != 0) {
    // Padding keeps the leading zeros that give the digits their place: 500 ticks become
    // "0000500", then "00005" once trailing zeros go.
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.' + digits;
  }
  switch (time.Kind()) {
    case DateTimeKind::Utc: text += 'Z'; break;
    case DateTimeKind::Local: {
      const std::int64_t offsetMinutes = time.UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
      // The sign is written apart from the hours, because -30 minutes has zero whole hours and
      // must still give "-00:30".
      text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', std::llabs(offsetMinutes) / 60,
                          std::llabs(offsetMinutes) % 60);
      break;
    }
    case DateTimeKind::Unspecified: break;
  }
  return text;
}

std::optional<DateTime> DateTimeFromJsonText(std::string_view text) {
  IsoReader in(text);
  const auto fields = ReadDateAndTime(in);
  // Impossible dates stop here, before any suffix is read, which LocalFromOffsetTime relies on.
  if (!fields || !WallTime(*fields, DateTimeKind::Unspecified)) return std::nullopt;
  if (in.AtEnd()) return WallTime(*fields, DateTimeKind::Unspecified);
  if (in.Skip('Z')) return in.AtEnd() ? WallTime(*fields, DateTimeKind::Utc) : std::nullopt;
  const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0;
  if (sign == 0) return std::nullopt;
  const auto offset = ReadOffset(in, sign);
  if (!offset || !in.AtEnd()) return std::nullopt;
  return LocalFromOffsetTime(*fields, *offset);
}

void to_json(Json& json, const DateTime& time) { json = DateTimeToJsonText(time); }

void from_json(const Json& json, DateTime& time) {
  const std::optional<DateTime> parsed =
      json.is_string() ? DateTimeFromJsonText(json.get_ref<const std::string&>()) : std::nullopt;
  // Thrown before the assignment, so time keeps its value on failure.
  if (!parsed) throw Json::type_error::create(302, "a date-time must be ISO 8601 text", &json);
  time = *parsed;
}
