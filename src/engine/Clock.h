#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// The local wall clock. Times are microseconds since 1970-01-01 UTC; the
// local offset comes from the system's time-zone rules for that instant.
// A test or simulation may freeze the clock and move it by hand.
class Clock {
 public:
  std::int64_t NowUnixMicros() const;
  // Offset of local time from UTC at the given instant, in seconds.
  static std::int64_t LocalOffsetSeconds(std::int64_t unixMicros);
  // Local wall-clock text "yyyy-MM-dd HH:mm:ss" to microseconds; none for any other text.
  [[nodiscard]] static std::optional<std::int64_t> ParseLocalTime(const std::string& text);

  void SetFixed(std::int64_t unixMicros) { fixed_ = unixMicros; }
  void Advance(std::int64_t micros);
  void UseSystemTime() { fixed_.reset(); }
  bool IsFixed() const { return fixed_.has_value(); }

 private:
  std::optional<std::int64_t> fixed_;
};

}  // namespace Engine
