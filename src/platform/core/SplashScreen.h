#pragma once

namespace vg {

// The engine's splash screen, shown over the first seconds of a run. Headless it is a clock: finished
// once `duration` real seconds have passed since the engine started, unless a test says otherwise.
class SplashScreen {
 public:
  static constexpr float kDefaultDuration = 2.0f;

  static bool isFinished();
  static float duration();
  static void SetDuration(float seconds);
  // Overrides the clock until the next ResetState.
  static void SetFinished(bool finished);

  static void ResetState();
};

}  // namespace vg
