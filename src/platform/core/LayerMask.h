#pragma once

#include <string>
#include <string_view>

namespace vg {

// A bit set of layers 0-31, interchangeable with its int. The layer names are one engine-wide table
// (main thread only): 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", the rest
// unnamed until set.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}          // NOLINT(google-explicit-constructor)
  constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

  // -1 for an unknown or empty name.
  static int NameToLayer(std::string_view name);
  // "" outside 0-31 or for an unnamed layer.
  static std::string LayerToName(int layer);
  // Ignored outside 0-31.
  static void SetLayerName(int layer, std::string_view name);
  // Back to the built-in names only.
  static void ResetLayerNames();

  // The mask of the named layers; unknown names add nothing.
  template <class... Names>
  static int GetMask(const Names&... names) {
    int mask = 0;
    ((mask |= BitOf(NameToLayer(std::string_view(names)))), ...);
    return mask;
  }

 private:
  static constexpr int BitOf(int layer) {
    return layer < 0 ? 0 : static_cast<int>(1u << static_cast<unsigned>(layer));
  }
};

}  // namespace vg
