#include "platform/render/QualitySettings.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {
namespace {

struct LevelPreset {
  ShadowResolution shadowResolution;
  ShadowQuality shadows;
  int antiAliasing;
};

constexpr std::array<LevelPreset, QualitySettings::kLevelCount> kPresets{{
    {ShadowResolution::Low, ShadowQuality::Disable, 0},
    {ShadowResolution::Low, ShadowQuality::HardOnly, 0},
    {ShadowResolution::Medium, ShadowQuality::All, 0},
    {ShadowResolution::High, ShadowQuality::All, 2},
    {ShadowResolution::VeryHigh, ShadowQuality::All, 8},
}};

constexpr std::array<std::string_view, QualitySettings::kLevelCount> kNames{"Fastest", "Fast", "Simple",
                                                                            "Good", "Beautiful"};

struct QualityState {
  int level = QualitySettings::kLevelCount - 1;
  ShadowResolution shadowResolution = kPresets.back().shadowResolution;
  ShadowQuality shadows = kPresets.back().shadows;
  int antiAliasing = kPresets.back().antiAliasing;
  int vSyncCount = 0;
};

QualityState& State() {
  static QualityState state;
  return state;
}

}  // namespace

std::string_view ShadowResolutionName(ShadowResolution resolution) {
  switch (resolution) {
    case ShadowResolution::Low:
      return "Low";
    case ShadowResolution::Medium:
      return "Medium";
    case ShadowResolution::High:
      return "High";
    case ShadowResolution::VeryHigh:
      return "VeryHigh";
  }
  return {};
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  (void)applyExpensiveChanges;  // nothing is expensive headless
  if (level < 0 || level >= kLevelCount) {
    Debug::LogWarning(fmt::format("QualitySettings: no quality level {} (0-{})", level, kLevelCount - 1));
    return;
  }
  QualityState& s = State();
  s.level = level;
  const LevelPreset& preset = kPresets[static_cast<std::size_t>(level)];
  s.shadowResolution = preset.shadowResolution;
  s.shadows = preset.shadows;
  s.antiAliasing = preset.antiAliasing;
}

std::span<const std::string_view> QualitySettings::names() { return kNames; }

ShadowResolution QualitySettings::shadowResolution() { return State().shadowResolution; }

void QualitySettings::SetShadowResolution(ShadowResolution resolution) {
  if (ShadowResolutionName(resolution).empty()) {
    Debug::LogWarning(fmt::format("QualitySettings: no shadow resolution {}", static_cast<int>(resolution)));
    return;
  }
  State().shadowResolution = resolution;
}

ShadowQuality QualitySettings::shadows() { return State().shadows; }

void QualitySettings::SetShadows(ShadowQuality quality) {
  const int value = static_cast<int>(quality);
  if (value < 0 || value > 2) {
    Debug::LogWarning(fmt::format("QualitySettings: no shadow quality {}", value));
    return;
  }
  State().shadows = quality;
}

int QualitySettings::antiAliasing() { return State().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
  if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
    Debug::LogWarning(
        fmt::format("QualitySettings: anti-aliasing takes 0, 2, 4 or 8 samples, not {}", samples));
    return;
  }
  State().antiAliasing = samples;
}

int QualitySettings::vSyncCount() { return State().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) {
  if (count < 0 || count > 4) {
    Debug::LogWarning(fmt::format("QualitySettings: vSyncCount takes 0-4, not {}", count));
    return;
  }
  State().vSyncCount = count;
}

void QualitySettings::ResetState() { State() = QualityState{}; }

}  // namespace vg
