#pragma once

#include <string_view>

namespace vg::SubtitleKeys {

// The subtitle that closes the energy exercise, shown by the player once the bar is full and by the
// dialogue as the lesson's last line.
inline constexpr std::string_view kEnergyExerciseDone = "Subtitle.EnergyExerciseDone";

}  // namespace vg::SubtitleKeys
