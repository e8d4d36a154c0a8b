#pragma once

#include <string>
#include <string_view>

namespace vg {

// The project's sorting layers: "Default" with id 0, and the ones content or tests add.
class SortingLayer {
 public:
  // The layer's id, 0 ("Default") for a name that is not a layer.
  static int NameToID(std::string_view name);
  // The layer's name, empty for an id that is not a layer.
  static std::string IDToName(int id);
  static bool IsValid(int id);
  // Adds a layer (or returns the id it has).
  static int Add(std::string_view name);
};

}  // namespace vg
