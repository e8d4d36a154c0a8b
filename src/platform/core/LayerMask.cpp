#include "platform/core/LayerMask.h"

#include <array>

namespace vg {

namespace {

std::array<std::string, 32> BuiltInNames() {
  std::array<std::string, 32> names{};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = BuiltInNames();
  return names;
}

bool IsLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < 32; ++i) {
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return IsLayer(layer) ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (IsLayer(layer)) Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

void LayerMask::ResetLayerNames() { Names() = BuiltInNames(); }

}  // namespace vg
