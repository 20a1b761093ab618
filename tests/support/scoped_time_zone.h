#pragma once
// Runs part of a test in another time zone: sets TZ and re-reads it for the
// life of the object, then puts back what was there. Wall-clock times must
// not change with the zone, so tables of dates and repeats run under every
// zone of kZonesWithShifts.
#include <array>
#include <optional>
#include <string>

namespace brindale::test {

// UTC, a one-hour shift on either side of the Atlantic, and a half-hour
// shift (Lord Howe Island) in the southern hemisphere.
inline constexpr std::array<const char*, 4> kZonesWithShifts = {"UTC", "America/New_York", "Europe/London",
                                                                "Australia/Lord_Howe"};

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace brindale::test
