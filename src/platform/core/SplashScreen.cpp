#include "platform/core/SplashScreen.h"

#include <cmath>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

struct SplashState {
  float duration = SplashScreen::kDefaultDuration;
  std::optional<bool> finished;
};

SplashState& State() {
  static SplashState state;
  return state;
}

}  // namespace

bool SplashScreen::isFinished() {
  const SplashState& state = State();
  if (state.finished) return *state.finished;
  return Time::realtimeAsDouble() >= static_cast<double>(state.duration);
}

float SplashScreen::duration() { return State().duration; }

void SplashScreen::SetDuration(float seconds) {
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    Debug::LogError("SplashScreen duration must be a finite number of seconds, 0 or more");
    return;
  }
  State().duration = seconds;
}

void SplashScreen::SetFinished(bool finished) { State().finished = finished; }

void SplashScreen::ResetState() { State() = SplashState{}; }

}  // namespace vg
