#include "platform/core/Quoted.h"

#include <string>

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(QuotedTest, EscapesWhatCouldBreakOrFakeALineAndCutsLongTexts) {
  struct Case {
    std::string text;
    std::size_t longest = kQuotedLongest;
    std::string quoted;
  };
  const Case cases[] = {
      {.text = "Player", .quoted = "\"Player\""},
      {.text = "", .quoted = "\"\""},
      {.text = "two\nlines\r\tand \"quotes\" \\", .quoted = R"("two\nlines\r\tand \"quotes\" \\")"},
      {.text = std::string("nul\0bell\x07"
                           "del\x7f",
                           13),
       .quoted = R"("nul\x00bell\x07del\x7F")"},
      {.text = "Über 東京", .quoted = "\"Über 東京\""},  // whole UTF-8 stays readable
      {.text = "bad \xC3 \xFF", .quoted = R"("bad \xC3 \xFF")"},
      {.text = "abcdefgh", .longest = 5, .quoted = "\"abcde\"... (8 bytes)"},
      // A cut never splits a character.
      {.text = "abcd東京", .longest = 5, .quoted = "\"abcd\"... (10 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Quoted(c.text, c.longest), c.quoted);
  }
}

}  // namespace
}  // namespace vg
