#include "platform/core/Quoted.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/JsonText.h"

namespace vg {
namespace {

// The length of the UTF-8 sequence starting at `text[i]`, or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || i + length > text.size()) return 0;
  return JsonText::IsValidUtf8(text.substr(i, length)) ? length : 0;
}

// Valid UTF-8 that still breaks or disguises a line: the C1 controls (U+0085 is a line break to some
// viewers), the line and paragraph separators and the bidi overrides and isolates.
bool Unsafe(std::string_view sequence) {
  const auto b = [&](std::size_t k) {
    return static_cast<unsigned>(static_cast<unsigned char>(sequence[k]));
  };
  char32_t code = 0;
  if (sequence.size() == 2) code = ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
  if (sequence.size() == 3) code = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
  return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t longest) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size() && i < longest) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\x{:02X}", byte);
    } else if (byte < 0x80) {
      out += c;
    } else if (const std::size_t length = SequenceLength(text, i); length > 0 && i + length <= longest) {
      const std::string_view sequence = text.substr(i, length);
      if (Unsafe(sequence)) {
        for (const char part : sequence) out += fmt::format("\\x{:02X}", static_cast<unsigned char>(part));
      } else {
        out.append(sequence);
      }
      i += length;
      continue;
    } else if (length > 0) {
      break;  // a character that does not fit whole before the cut
    } else {
      out += fmt::format("\\x{:02X}", byte);
    }
    ++i;
  }
  out += '"';
  if (i < text.size()) out += fmt::format("... ({} bytes)", text.size());
  return out;
}

std::string PlainOrQuoted(std::string_view name) {
  const bool plain =
      !name.empty() && name.size() <= kQuotedLongest && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
      });
  return plain ? std::string(name) : Quoted(name);
}

std::string PathForMessage(std::string_view path) {
  // Cut at PATH_MAX rather than 80 bytes: the file's own name sits at the end of the path.
  constexpr std::size_t kLongestPath = 4096;
  const bool plain = path.size() <= kLongestPath && Quoted(path, path.size()).size() == path.size() + 2;
  return plain ? std::string(path) : Quoted(path, kLongestPath);
}

}  // namespace vg
