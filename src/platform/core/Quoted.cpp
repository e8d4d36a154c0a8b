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
      out.append(text.substr(i, length));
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

}  // namespace vg
