#include "platform/core/TextHash.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vg {
namespace {

// Usable where the game switches on strings.
static_assert(TextHash("") == 0x811c9dc5u);
static_assert(TextHash("a") == 0xe40c292cu);

struct HashCase {
  const char* utf8;
  uint32_t expected;
};

// Non-ASCII bytes as hex escapes.
void PrintTo(const HashCase& c, std::ostream* os) {
  *os << '"';
  for (const char* p = c.utf8; *p != '\0'; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    if (b < 0x80) {
      *os << *p;
    } else {
      *os << "\\x" << std::hex << std::uppercase << int{b} << std::dec;
    }
  }
  *os << '"';
}

class TextHashOfUtf16 : public testing::TestWithParam<HashCase> {};

// Expected values worked out separately over the UTF-16 code units.
TEST_P(TextHashOfUtf16, HashesTheCodeUnits) {
  const HashCase c = GetParam();
  EXPECT_EQ(TextHash(c.utf8), c.expected) << c.utf8;
}

INSTANTIATE_TEST_SUITE_P(Table, TextHashOfUtf16,
                         testing::Values(HashCase{"", 0x811c9dc5u}, HashCase{"a", 0xe40c292cu},
                                         HashCase{"attack", 0x4595b8fdu},
                                         // U+00E9: two UTF-8 bytes, one code unit 0x00E9.
                                         HashCase{"\xC3\xA9", 0x6c0b6c44u},
                                         // U+65E5 U+672C: three bytes each.
                                         HashCase{"\xE6\x97\xA5\xE6\x9C\xAC", 0x5ffcbea4u},
                                         // U+1F600: four bytes, a surrogate pair D83D DE00.
                                         HashCase{"\xF0\x9F\x98\x80", 0xcb31c4b8u},
                                         // A stray byte decodes as U+FFFD.
                                         HashCase{"\xFF", 0x77ae9e28u},
                                         HashCase{"a\x80"
                                                  "b",
                                                  0xb94649b3u},
                                         // A truncated sequence is one U+FFFD; the next character survives.
                                         HashCase{"a\xE6\x97"
                                                  "b",
                                                  0xb94649b3u}));

TEST(TextHash, DiffersFromAByteHashForNonAscii) {
  // Hashing the two UTF-8 bytes of U+00E9 instead of its code unit gives another value.
  uint32_t bytes = 0x811c9dc5u;
  for (unsigned char b : {0xC3u, 0xA9u}) bytes = (bytes ^ b) * 16777619u;
  EXPECT_NE(TextHash("\xC3\xA9"), bytes);
}

}  // namespace
}  // namespace vg
