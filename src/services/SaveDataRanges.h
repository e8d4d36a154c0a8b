#pragma once

#include <string_view>

#include "services/SaveData.h"

namespace vg {

// The values a record read back from a file may hold: the scenes and rooms the game has, the item and
// outfit indices, the 0-or-1 markers, the stage counts and finite positions and health. A file written
// by the game holds nothing else; one that was changed outside it must not put a wrong index into play.
class SaveDataRanges {
 public:
  // Gives every value outside its range the field's default, with a warning naming the file; the
  // number of fields reset.
  static int Enforce(SaveData& record, std::string_view source);
};

}  // namespace vg
