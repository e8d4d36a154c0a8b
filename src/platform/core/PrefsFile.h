#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vg {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The preferences file, JSON:
//
//   {"format": "vellumgate-preferences", "version": 1,
//    "values": [{"key": "musicVolume", "float": 1056964608},
//               {"key": "slotCount", "int": 3},
//               {"key": "language", "string": "English"}]}
//
// One entry per key, sorted by key, each with exactly one of "int" (a 32-bit integer), "float" (the
// float's bit pattern as an unsigned 32-bit integer, so NaN and -0 survive) or "string". A key or
// string that is not valid UTF-8 is written as {"hex": "..."} (JsonText).
class PrefsFile {
 public:
  static std::string Serialize(const PrefMap& values);
  // False, with the reason, for anything but a well-formed file; `values` is then left empty.
  static bool Parse(std::string_view bytes, PrefMap& values, std::string& error);
};

}  // namespace vg
