#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace vg {

// A local date and time as the system clock gives it; no time zone arithmetic. The fields are kept as
// given, also when they do not form a real date: DayOfWeek assumes a valid date, and the name of a month
// outside 1-12 formats as empty text.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // The current local time from the clock, which tests can replace.
  static DateTime Now();
  // An empty function means the system clock.
  static void SetClock(std::function<DateTime()> clock);
  static void SetFixedNow(DateTime fixed);
  // Back to the system's local time.
  static void ResetClock();

  // Custom date and time format with invariant-culture names and separators: yyyy yy y MMMM MMM MM M
  // dddd ddd dd d HH H hh h mm m ss s f..fffffff tt t : / '...' "..." \c %c; everything else is copied.
  // A format of one character is a standard format (d D f F g G m M r R s t T u y Y); an empty format
  // is "G". Throws std::invalid_argument on a malformed format (an open quote, a trailing backslash,
  // more than seven f, an unknown standard format).
  std::string ToString(std::string_view format = {}) const;
  std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }
  std::string ToShortTimeString() const { return ToString("HH:mm"); }
  std::string ToLongTimeString() const { return ToString("HH:mm:ss"); }

  // 0 is Sunday, proleptic Gregorian calendar.
  int DayOfWeek() const;

  // Field by field from the year down, which is chronological for valid dates.
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace vg
