#include "camera/rails/CameraRailPalette.h"

#include "platform/core/Core.h"

namespace vg {

const std::array<Color, CameraRailPalette::kCount>& CameraRailPalette::colours() {
  static const std::array<Color, kCount> palette = {
      Color(0.6f, 0.0f, 0.0f, 1.0f), Color(0.0f, 0.5f, 0.0f, 1.0f), Color(0.0f, 0.2f, 0.0f, 1.0f),
      Color(0.0f, 0.0f, 0.6f, 1.0f), Color(0.6f, 0.6f, 0.6f, 1.0f), Color(0.2f, 0.2f, 0.2f, 1.0f),
      Color(0.0f, 0.3f, 0.8f, 1.0f), Color(0.5f, 0.1f, 0.5f, 1.0f), Color(0.8f, 0.1f, 0.8f, 1.0f),
      Color(1.0f, 1.0f, 1.0f, 1.0f)};
  return palette;
}

}  // namespace vg
