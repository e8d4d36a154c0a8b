// CameraRailAnimator: play, stop, pause, seek and the advance of the percentage by mode.
#include <limits>

#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"

namespace vg {
namespace {

// The share of the rail one frame covers. A zero duration (a rail of no length, or a still animator
// set to 0) ends at once instead of dividing by zero: 0 / 0 would leave the percentage NaN for good.
float StepOf(float frameTime, float duration) {
  if (duration > 0.0f) return frameTime / duration;
  return frameTime > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
}

}  // namespace

void CameraRailAnimator::Play() {
  isPlaying = true;
  const bool reversed = IsReversed();
  if ((reversed && percentage == 1.0f) || (!reversed && percentage == 0.0f)) {
    RaiseNoted(Started, "started");
    const Ref<CameraRailPath> rail = GetPath();
    if (rail && rail->eventList()) rail->eventList()->SetLastPercentage(reversed ? 1.0f : 0.0f);
  }
  previousPercentage = percentage;
}

void CameraRailAnimator::Stop() {
  isPlaying = false;
  // Back at the start: nothing is passed from here and no delay is left to wait out.
  percentage = previousPercentage = 0.0f;
  delayTimer = 0.0f;
  Stopped.Raise();
}

void CameraRailAnimator::Pause() {
  isPlaying = false;
  Paused.Raise();
}

void CameraRailAnimator::Seek(float value) {
  percentage = previousPercentage = Mathf::Clamp01(value);
  Advance(false);
  CheckControlPointsPassed();
  // Nothing to place: the frame step reports the missing object once the animator plays.
  if (!animatedObject) return;
  // Placed at once, even while stopped.
  const bool wasPlaying = isPlaying;
  isPlaying = true;
  UpdateAnimation();
  // A pause or stop by a key passed on the way holds.
  isPlaying = wasPlaying && isPlaying;
}

bool CameraRailAnimator::IsPlaying() { return isPlaying; }

float CameraRailAnimator::GetPercentage() { return percentage; }

bool CameraRailAnimator::IsDirectionPositive() { return pingPongDirection == 1.0f; }

void CameraRailAnimator::Reverse() {
  switch (animationMode) {
    case kOnce:
      animationMode = kOnceReversed;
      break;
    case kOnceReversed:
      animationMode = kOnce;
      break;
    case kLoop:
      animationMode = kLoopReversed;
      break;
    case kLoopReversed:
      animationMode = kLoop;
      break;
    case kPingPong:
      pingPongDirection = pingPongDirection == -1.0f ? 1.0f : -1.0f;
      break;
    default:
      break;
  }
}

bool CameraRailAnimator::IsReversed() {
  return animationMode == kOnceReversed || animationMode == kLoopReversed || pingPongDirection < 0.0f;
}

void CameraRailAnimator::AdvanceStep() { Advance(true); }

void CameraRailAnimator::Advance(bool move) {
  const float frameTime = Time::deltaTime();
  // The blend runs on the clock, also while the percentage holds below.
  if (move && smoothOrientationChange) {
    orientationBlendTimer = orientationBlendTimer < orientationBlendTime ? orientationBlendTimer + frameTime
                                                                         : orientationBlendTime;
  }
  // Looking from ahead follows the target's place on the rail, not the clock.
  if (orientationMode == kLookFromAhead) return;
  if (delayTimer > 0.0f) {
    delayTimer -= frameTime;
    return;
  }
  if (move) {
    const float d = StepOf(frameTime, duration);
    float& p = percentage;
    switch (animationMode) {
      case kLoop:
        p += d;
        if (p >= 1.0f) {
          previousPercentage = 0.0f;
          p -= 1.0f;
          RaiseNoted(Looped, "looped");
        }
        break;
      case kOnceReversed:
        // The end is seen one frame after it is reached, so the object is placed there first.
        if (p <= 0.0f) {
          p = 0.0f;
          isPlaying = false;
          RaiseNoted(Finished, "finished");
        } else {
          p -= d;
        }
        break;
      case kLoopReversed:
        p -= d;
        if (p <= 0.0f) {
          previousPercentage = 1.0f;
          p += 1.0f;
          RaiseNoted(Looped, "looped");
        }
        break;
      case kPingPong:
        p += d * pingPongDirection;
        if (p >= 1.0f) {
          previousPercentage = 1.0f;
          pingPongDirection = -1.0f;
          p = 1.0f - d;
          RaiseNoted(Bounced, "bounced at the end");
        }
        if (p <= 0.0f) {
          p = d;
          previousPercentage = 0.0f;
          pingPongDirection = 1.0f;
          RaiseNoted(Bounced, "bounced at the start");
        }
        break;
      case kOnce:
      case kStill:
        if (p >= 1.0f) {
          isPlaying = false;
          RaiseNoted(Finished, "finished");
        } else {
          p += d;
        }
        break;
      default:
        break;
    }
  }
  percentage = Mathf::Clamp01(percentage);
}

}  // namespace vg
