#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vg {

// Texts in our JSON files (preference keys and values, save-file strings). JSON holds only valid UTF-8,
// while a std::string may hold any bytes; such a text is kept as {"hex": "..."} so that it still
// round-trips exactly.
class JsonText {
 public:
  static nlohmann::json Encode(std::string_view text);
  // The same, appended to JSON text being written.
  static void Write(std::string& out, std::string_view text);
  // False when the value is neither form.
  static bool Decode(const nlohmann::json& value, std::string& text);
  static bool IsValidUtf8(std::string_view text);
};

}  // namespace vg
