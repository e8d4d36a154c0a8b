#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vg {

// A number written in a content file: the whole text, '.' as the decimal point, no grouping and no
// spaces, read the same whatever the system's locale. Nothing for any other text or a value out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  if (text.empty() || status != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace vg
