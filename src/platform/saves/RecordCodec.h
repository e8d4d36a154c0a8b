#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace vg {
struct ClassInfo;
}

namespace vg::saves {

// A record that cannot be written or read, with the field where it went wrong.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A plain record (a struct with its own Reflect) as JSON, through its reflected fields: an object of
// field name to value. bool, int, int64 and unsigned as JSON numbers and booleans, enums as their int,
// float as its bit pattern (an unsigned number, so NaN and -0 round-trip), texts as JsonText (a nullable
// text may be null), Vector2/3/4, Quaternion, Color and Rect as arrays of float bit patterns, LayerMask as
// its int, lists as arrays, nested records as objects. References to engine objects, curves and
// gradients do not belong in a save file and are refused. A text (a slot label, a name) holds at most
// kLongestText bytes: a longer one is refused when saved and makes the file damaged when loaded, so no
// text from a save can stall the menus that show it.
class RecordCodec {
 public:
  static constexpr std::size_t kLongestText = 4096;

  // Appends the record's JSON to `out`, fields in their reflected order.
  static void Encode(const ClassInfo& type, const void* record, std::string& out);
  // A field missing from the JSON keeps the record's value; unknown names are ignored; a value of the
  // wrong kind throws RecordError.
  static void Decode(const ClassInfo& type, const nlohmann::json& json, void* record);
};

}  // namespace vg::saves
