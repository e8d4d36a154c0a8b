#include "platform/core/Time.h"

#include <cmath>

#include "platform/core/Debug.h"

namespace vg {

void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0.0f) || !std::isfinite(step)) {
    Debug::LogError("Time.fixedDeltaTime must be a positive number of seconds");
    return;
  }
  s.fixedDeltaTime = step;
}

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.0f) || !std::isfinite(scale)) {
    Debug::LogError("Time.timeScale must be a finite value of 0 or more");
    return;
  }
  s.timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Debug::LogError("Time.maximumDeltaTime must be positive");
    return;
  }
  s.maximumDeltaTime = seconds;
}

}  // namespace vg
