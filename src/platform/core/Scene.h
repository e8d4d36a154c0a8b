#pragma once

#include <string>

namespace vg {

struct Scene {
  int buildIndex = -1;
  std::string name;
  int handle = 0;  // a new handle for every load
  bool IsValid() const { return handle != 0; }
};

}  // namespace vg
