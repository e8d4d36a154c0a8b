#include "platform/core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace vg {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};

DateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // to_time_t may round; take the milliseconds from the whole second it gave.
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  if (millis < 0 || millis > 999) millis = 0;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,           local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}

std::function<DateTime()>& Clock() {
  static std::function<DateTime()> clock = SystemNow;
  return clock;
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
  throw std::invalid_argument("DateTime format \"" + std::string(format) + "\": " + std::string(why));
}

// Zero-padded to at least `width` digits, the sign in front.
void AppendNumber(std::string& out, long long value, int width) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Numbers of one or two digits: longer runs of the letter still give two.
void AppendShort(std::string& out, int value, int run) { AppendNumber(out, value, run > 2 ? 2 : run); }

std::string_view MonthName(int month, bool full) {
  if (month < 1 || month > 12) return {};
  const auto index = static_cast<size_t>(month - 1);
  return full ? kMonthNames[index] : kMonthAbbreviations[index];
}

// The invariant culture's standard formats that need no time zone.
std::string_view StandardPattern(char c) {
  switch (c) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'r':
    case 'R':
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      return {};
  }
}

void FormatCustom(const DateTime& t, std::string_view format, std::string& out) {
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    const int n = static_cast<int>(std::min<size_t>(run, INT_MAX));
    switch (c) {
      case 'y':
        if (n <= 2) {
          AppendNumber(out, t.year % 100, n);
        } else {
          AppendNumber(out, t.year, n);
        }
        break;
      case 'M':
        if (n <= 2) {
          AppendNumber(out, t.month, n);
        } else {
          out += MonthName(t.month, n >= 4);
        }
        break;
      case 'd':
        if (n <= 2) {
          AppendNumber(out, t.day, n);
        } else {
          const auto weekday = static_cast<size_t>(t.DayOfWeek());
          out += n >= 4 ? kDayNames[weekday] : kDayAbbreviations[weekday];
        }
        break;
      case 'H':
        AppendShort(out, t.hour, n);
        break;
      case 'h': {
        int hour12 = t.hour % 12;
        if (hour12 == 0) hour12 = 12;
        AppendShort(out, hour12, n);
        break;
      }
      case 'm':
        AppendShort(out, t.minute, n);
        break;
      case 's':
        AppendShort(out, t.second, n);
        break;
      case 'f': {
        if (n > 7) BadFormat(format, "more than seven 'f'");
        // The fraction in ten-millionths of a second, cut to n digits.
        long long fraction = static_cast<long long>(t.millisecond) * 10000;
        for (int k = n; k < 7; ++k) fraction /= 10;
        AppendNumber(out, fraction, n);
        break;
      }
      case 't': {
        const std::string_view designator = t.hour < 12 ? "AM" : "PM";
        out += n == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      case '\'':
      case '"': {
        // A quoted literal; a backslash inside takes the next character as it is.
        size_t j = i + 1;
        bool closed = false;
        while (j < format.size()) {
          if (format[j] == c) {
            closed = true;
            break;
          }
          if (format[j] == '\\') {
            if (++j >= format.size()) BadFormat(format, "backslash at the end");
          }
          out += format[j++];
        }
        if (!closed) BadFormat(format, "quote not closed");
        run = j + 1 - i;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) BadFormat(format, "backslash at the end");
        out += format[i + 1];
        run = 2;
        break;
      case '%':
        // Marks the next character as a custom specifier of its own.
        if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format, "'%' without a specifier");
        FormatCustom(t, format.substr(i + 1, 1), out);
        run = 2;
        break;
      default:
        // ':' and '/' are the invariant separators, which are the characters themselves.
        out.append(run, c);
        break;
    }
    i += run;
  }
}

}  // namespace

DateTime DateTime::Now() { return Clock()(); }

void DateTime::SetClock(std::function<DateTime()> clock) {
  Clock() = clock ? std::move(clock) : std::function<DateTime()>(SystemNow);
}

void DateTime::SetFixedNow(DateTime fixed) {
  Clock() = [fixed] { return fixed; };
}

void DateTime::ResetClock() { Clock() = SystemNow; }

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "G";
  std::string out;
  if (format.size() == 1) {
    const std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) BadFormat(format, "not a standard format");
    FormatCustom(*this, pattern, out);
  } else {
    FormatCustom(*this, format, out);
  }
  return out;
}

int DateTime::DayOfWeek() const {
  // Days since 1970-01-01 (a Thursday) by the civil-from-days inverse; 64-bit so any field values are safe.
  long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long m = month;
  const long long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<long long>(day) - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long days = era * 146097 + dayOfEra - 719468;
  const long long weekday = (days + 4) % 7;
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

}  // namespace vg
