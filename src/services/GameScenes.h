#pragma once

namespace vg::GameScenes {

// Build indices with a role of their own.
inline constexpr int kTitle = 0;
inline constexpr int kHub = 1;
// Every scene change but the return to the title goes through it.
inline constexpr int kLoading = 17;
// The game's scenes are the build indices 0 to kLastScene.
inline constexpr int kLastScene = 24;

}  // namespace vg::GameScenes
