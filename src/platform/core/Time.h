#pragma once

#include <cstdint>
#include <limits>

namespace vg {

// The engine's side of the clock.
struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = std::numeric_limits<float>::infinity();
  double time = 0.0;
  double fixedTime = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double levelLoadTime = 0.0;
  double fixedAccumulator = 0.0;
  uint64_t fixedStepCount = 0;
  int frameCount = 0;
  bool inFixedStep = false;
};

// The engine's clock. Accumulated times are kept in double and exposed as float. Inside FixedUpdate
// `deltaTime` is the fixed step and `time` the fixed time.
class Time {
 public:
  static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
  static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
  static float fixedDeltaTime() { return s.fixedDeltaTime; }
  static void SetFixedDeltaTime(float step);
  static float fixedUnscaledDeltaTime() { return s.fixedDeltaTime; }
  static float timeScale() { return s.timeScale; }
  static void SetTimeScale(float scale);
  static float maximumDeltaTime() { return s.maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds);

  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble() { return s.inFixedStep ? s.fixedTime : s.time; }
  static float fixedTime() { return static_cast<float>(s.fixedTime); }
  static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
  static double unscaledTimeAsDouble() { return s.unscaledTime; }
  static float timeSinceLevelLoad() { return static_cast<float>(timeAsDouble() - s.levelLoadTime); }
  static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
  static double realtimeAsDouble() { return s.realtime; }
  static int frameCount() { return s.frameCount; }
  static bool inFixedTimeStep() { return s.inFixedStep; }

  static TimeState& state() { return s; }

 private:
  static inline TimeState s{};
};

}  // namespace vg
