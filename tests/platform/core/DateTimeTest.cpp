#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vg {
namespace {

// Tuesday 5 March 2024, 14:07:09.045.
constexpr DateTime kAfternoon{2024, 3, 5, 14, 7, 9, 45};
// Sunday 20 November 2005, 00:03:04.007.
constexpr DateTime kMidnight{2005, 11, 20, 0, 3, 4, 7};
// Noon on 1 January of year 5.
constexpr DateTime kNoonYearFive{5, 1, 1, 12, 0, 0, 999};

struct FormatCase {
  DateTime time;
  const char* format;
  const char* expected;
};

class DateTimeFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormat, FormatsAsTheInvariantCulture) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(c.time.ToString(c.format), c.expected) << "format \"" << c.format << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Custom, DateTimeFormat,
    testing::Values(
        // Years: one or two letters are the year of the century, more pad the whole year.
        FormatCase{kAfternoon, "yyyy", "2024"}, FormatCase{kAfternoon, "yy", "24"},
        FormatCase{kMidnight, "%y", "5"}, FormatCase{kMidnight, "yy", "05"},
        FormatCase{kAfternoon, "yyyyy", "02024"}, FormatCase{kNoonYearFive, "yyy", "005"},
        FormatCase{kNoonYearFive, "yyyy", "0005"},
        // Months and days: numbers, abbreviations, full names.
        FormatCase{kAfternoon, "MMMM", "March"}, FormatCase{kAfternoon, "MMMMMM", "March"},
        FormatCase{kAfternoon, "MMM", "Mar"}, FormatCase{kAfternoon, "MM", "03"},
        FormatCase{kAfternoon, "%M", "3"}, FormatCase{kMidnight, "MMMM MMM MM", "November Nov 11"},
        FormatCase{kAfternoon, "dddd", "Tuesday"}, FormatCase{kAfternoon, "ddd", "Tue"},
        FormatCase{kAfternoon, "dd", "05"}, FormatCase{kAfternoon, "%d", "5"},
        FormatCase{kMidnight, "dddd ddd dd", "Sunday Sun 20"},
        // Hours on both clocks; runs longer than two still give two digits.
        FormatCase{kAfternoon, "HH", "14"}, FormatCase{kAfternoon, "%H", "14"},
        FormatCase{kAfternoon, "hh", "02"}, FormatCase{kAfternoon, "%h", "2"},
        FormatCase{kAfternoon, "hhh", "02"}, FormatCase{kMidnight, "HH", "00"},
        FormatCase{kMidnight, "%H", "0"}, FormatCase{kMidnight, "hh", "12"},
        FormatCase{kNoonYearFive, "hh tt", "12 PM"}, FormatCase{kMidnight, "h tt", "12 AM"},
        FormatCase{kAfternoon, "%t", "P"}, FormatCase{kMidnight, "%t", "A"},
        // Minutes, seconds and fractions.
        FormatCase{kAfternoon, "mm", "07"}, FormatCase{kAfternoon, "%m", "7"},
        FormatCase{kAfternoon, "mmm", "07"}, FormatCase{kAfternoon, "ss", "09"},
        FormatCase{kAfternoon, "%s", "9"}, FormatCase{kAfternoon, "fff", "045"},
        FormatCase{kAfternoon, "ff", "04"}, FormatCase{kAfternoon, "%f", "0"},
        FormatCase{kNoonYearFive, "%f", "9"}, FormatCase{kAfternoon, "fffffff", "0450000"},
        FormatCase{kMidnight, "ss.fff", "04.007"},
        // Separators, literals and escapes.
        FormatCase{kAfternoon, "HH:mm:ss", "14:07:09"}, FormatCase{kAfternoon, "MM/dd/yyyy", "03/05/2024"},
        FormatCase{kAfternoon, "dd.MM.yyyy - HH:mm", "05.03.2024 - 14:07"},
        FormatCase{kAfternoon, "'Day' d", "Day 5"}, FormatCase{kAfternoon, "\"hh\" hh", "hh 02"},
        FormatCase{kAfternoon, "\\d\\d", "dd"}, FormatCase{kAfternoon, "'it''s'", "its"},
        FormatCase{kAfternoon, "'a\\'b'", "a'b"}, FormatCase{kAfternoon, "yyyy-MM-ddTHH", "2024-03-05T14"},
        FormatCase{kAfternoon, "Q!", "Q!"},
        // Fields that are not a real date are kept; an unknown month has no name.
        FormatCase{DateTime{2024, 13, 40, 25, 61, 62, 1000}, "yyyy-MM-dd HH:mm:ss.fff",
                   "2024-13-40 25:61:62.1000"},
        FormatCase{DateTime{2024, 13, 1, 0, 0, 0, 0}, "[MMMM][MMM]", "[][]"}));

INSTANTIATE_TEST_SUITE_P(
    Standard, DateTimeFormat,
    testing::Values(
        FormatCase{kAfternoon, "", "03/05/2024 14:07:09"}, FormatCase{kAfternoon, "G", "03/05/2024 14:07:09"},
        FormatCase{kAfternoon, "d", "03/05/2024"}, FormatCase{kAfternoon, "D", "Tuesday, 05 March 2024"},
        FormatCase{kAfternoon, "f", "Tuesday, 05 March 2024 14:07"},
        FormatCase{kAfternoon, "F", "Tuesday, 05 March 2024 14:07:09"},
        FormatCase{kAfternoon, "g", "03/05/2024 14:07"}, FormatCase{kAfternoon, "M", "March 05"},
        FormatCase{kAfternoon, "m", "March 05"}, FormatCase{kAfternoon, "R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        FormatCase{kAfternoon, "s", "2024-03-05T14:07:09"}, FormatCase{kMidnight, "t", "00:03"},
        FormatCase{kMidnight, "T", "00:03:04"}, FormatCase{kAfternoon, "u", "2024-03-05 14:07:09Z"},
        FormatCase{kAfternoon, "y", "2024 March"}));

TEST(DateTime, MalformedFormatsThrow) {
  for (const char* format :
       {"'open", "HH \"open", "ab\\", "'a\\", "ffffffff", "%%", "x%", "%", "q", "o", "U"}) {
    EXPECT_THROW(kAfternoon.ToString(format), std::invalid_argument) << "format \"" << format << "\"";
  }
}

TEST(DateTime, ShortAndLongStrings) {
  EXPECT_EQ(kAfternoon.ToShortDateString(), "03/05/2024");
  EXPECT_EQ(kAfternoon.ToShortTimeString(), "14:07");
  EXPECT_EQ(kAfternoon.ToLongTimeString(), "14:07:09");
  EXPECT_EQ(kMidnight.ToShortTimeString(), "00:03");
}

TEST(DateTime, DayOfWeekFollowsTheGregorianCalendar) {
  struct Case {
    DateTime date;
    int weekday;
  };
  const std::vector<Case> cases = {
      {{1970, 1, 1}, 4},   {{2000, 2, 29}, 2},  {{2024, 3, 5}, 2},   {{1900, 3, 1}, 4},
      {{1, 1, 1}, 1},      {{2100, 3, 1}, 1},   {{2005, 11, 20}, 0}, {{1600, 2, 29}, 2},
      {{9999, 12, 31}, 5}, {{2023, 12, 31}, 0}, {{2024, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.ToString("yyyy-MM-dd");
  }
}

TEST(DateTime, DayOfWeekOfAnyFieldsStaysInRange) {
  for (const DateTime& d : {DateTime{-2147483647 - 1, -5, -2147483647 - 1},
                            DateTime{2147483647, 99, 2147483647}, DateTime{0, 0, 0}}) {
    const int weekday = d.DayOfWeek();
    EXPECT_GE(weekday, 0);
    EXPECT_LE(weekday, 6);
    EXPECT_NO_THROW(d.ToString("dddd ddd"));
  }
}

TEST(DateTime, ComparesChronologically) {
  const DateTime base{2024, 3, 5, 14, 7, 9, 45};
  // Each later value differs from base in one field, and an earlier field outranks every later one.
  const std::vector<DateTime> later = {
      {2024, 3, 5, 14, 7, 9, 46}, {2024, 3, 5, 14, 7, 10, 0}, {2024, 3, 5, 14, 8, 0, 0},
      {2024, 3, 5, 15, 0, 0, 0},  {2024, 3, 6, 0, 0, 0, 0},   {2024, 4, 1, 0, 0, 0, 0},
      {2025, 1, 1, 0, 0, 0, 0},
  };
  for (const DateTime& l : later) {
    EXPECT_LT(base, l) << l.ToString("yyyy-MM-dd HH:mm:ss.fff");
    EXPECT_GT(l, base);
    EXPECT_NE(base, l);
  }
  EXPECT_TRUE(base == (DateTime{2024, 3, 5, 14, 7, 9, 45}));
  EXPECT_LT((DateTime{2023, 12, 31, 23, 59, 59, 999}), (DateTime{2024, 1, 1, 0, 0, 0, 0}));
}

class DateTimeClock : public testing::Test {
 protected:
  void TearDown() override { DateTime::ResetClock(); }
};

TEST_F(DateTimeClock, FixedNowIsReturnedEveryTime) {
  DateTime::SetFixedNow(kAfternoon);
  EXPECT_EQ(DateTime::Now(), kAfternoon);
  EXPECT_EQ(DateTime::Now(), kAfternoon);
  DateTime::SetFixedNow(kMidnight);
  EXPECT_EQ(DateTime::Now(), kMidnight);
}

TEST_F(DateTimeClock, SetClockIsAskedOnEveryCall) {
  int calls = 0;
  DateTime::SetClock([&calls] {
    ++calls;
    return DateTime{2030, 6, calls, 8, 0, 0, 0};
  });
  EXPECT_EQ(DateTime::Now().day, 1);
  EXPECT_EQ(DateTime::Now().day, 2);
  EXPECT_EQ(calls, 2);
}

void ExpectPlausibleSystemTime(const DateTime& now) {
  EXPECT_GE(now.year, 2020);
  EXPECT_LT(now.year, 2200);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);  // a leap second
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LE(now.millisecond, 999);
}

TEST_F(DateTimeClock, ResetGivesTheSystemLocalTime) {
  DateTime::SetFixedNow(kNoonYearFive);
  DateTime::ResetClock();
  ExpectPlausibleSystemTime(DateTime::Now());
}

TEST_F(DateTimeClock, AnEmptyClockMeansTheSystemClock) {
  DateTime::SetFixedNow(kNoonYearFive);
  DateTime::SetClock({});
  ExpectPlausibleSystemTime(DateTime::Now());
}

}  // namespace
}  // namespace vg
