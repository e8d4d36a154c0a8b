#pragma once

#include <array>

#include "platform/core/Color.h"

namespace vg {

// The rail display colours; the path's display colours default to some of them.
class CameraRailPalette {
 public:
  static constexpr int kCount = 10;
  static const std::array<Color, kCount>& colours();
  static Color At(int index) { return colours().at(static_cast<std::size_t>(index)); }
};

}  // namespace vg
