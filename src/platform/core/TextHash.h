#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vg {

namespace text_hash_detail {

constexpr uint32_t kOffsetBasis = 0x811c9dc5u;
constexpr uint32_t kPrime = 16777619u;
constexpr char32_t kReplacement = 0xFFFD;

constexpr uint32_t Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Decodes one code point at s[i] and advances i. A malformed sequence becomes U+FFFD and consumes its
// longest valid prefix (at least one byte), as the usual UTF-8 decoders do.
constexpr char32_t Decode(std::string_view s, std::size_t& i) {
  const uint32_t lead = Byte(s, i++);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  uint32_t code = 0;
  uint32_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return kReplacement;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i >= s.size()) return kReplacement;
    const uint32_t b = Byte(s, i);
    const uint32_t lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
    if (b < lo || b > hi) return kReplacement;
    code = (code << 6) | (b & 0x3F);
    ++i;
  }
  return code;
}

constexpr uint32_t Mix(uint32_t h, uint32_t unit) { return (h ^ unit) * kPrime; }

}  // namespace text_hash_detail

// 32-bit FNV-1a over the UTF-16 code units of the text, the hash the game's string switches use.
// Pure and usable at compile time: case TextHash("attack"):
constexpr uint32_t TextHash(std::string_view utf8) {
  using namespace text_hash_detail;
  uint32_t h = kOffsetBasis;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = Decode(utf8, i);
    if (cp >= 0x10000) {
      const uint32_t v = static_cast<uint32_t>(cp) - 0x10000u;
      h = Mix(h, 0xD800u + (v >> 10));
      h = Mix(h, 0xDC00u + (v & 0x3FFu));
    } else {
      h = Mix(h, static_cast<uint32_t>(cp));
    }
  }
  return h;
}

}  // namespace vg
