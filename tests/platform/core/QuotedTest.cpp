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
      // Valid UTF-8 that breaks or disguises a line in a viewer: C1 controls, separators, bidi controls.
      {.text = "next\xC2\x85line", .quoted = R"("next\xC2\x85line")"},
      {.text = "\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", .quoted = "\"\\xC2\\x80\\xC2\\x9B\\xC2\\x9F\xC2\xA0\""},
      {.text = "a\u2028b\u2029c", .quoted = R"("a\xE2\x80\xA8b\xE2\x80\xA9c")"},
      {.text = "\u202A\u202E\u2066\u2069", .quoted = R"("\xE2\x80\xAA\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA9")"},
      {.text = "\u2027\u202F\u2065\u206A",
       .quoted = "\"\u2027\u202F\u2065\u206A\""},  // their neighbours stay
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
