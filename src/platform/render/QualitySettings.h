#pragma once

#include <span>
#include <string_view>

namespace vg {

enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// The member's own name ("VeryHigh"); empty for a value outside the enum.
std::string_view ShadowResolutionName(ShadowResolution resolution);

// Five quality levels, 0 (fastest) to 4 (best). Choosing a level brings that level's shadow resolution,
// shadow quality and anti-aliasing; each can then be changed on its own. Every new Engine starts at 4.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 5;

  static int GetQualityLevel();
  // A level outside 0-4 is refused with a warning.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static std::span<const std::string_view> names();

  static ShadowResolution shadowResolution();
  // A value outside the enum is refused with a warning.
  static void SetShadowResolution(ShadowResolution resolution);
  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality quality);
  // Samples per pixel: 0, 2, 4 or 8; other values are refused with a warning.
  static int antiAliasing();
  static void SetAntiAliasing(int samples);
  // Vertical blanks per frame, 0-4; other values are refused with a warning.
  static int vSyncCount();
  static void SetVSyncCount(int count);

  static void ResetState();
};

}  // namespace vg
