// CameraRailAnimator: the frame steps, placing the object, control points, list keys and the handover.
#include <cmath>

#include <fmt/format.h>

#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "platform/render/Camera.h"

namespace vg {

void CameraRailAnimator::Update() {
  if (!UsesCamera()) FrameStep();
}

// A camera is placed after every other object of the frame has moved.
void CameraRailAnimator::LateUpdate() {
  if (UsesCamera()) FrameStep();
}

void CameraRailAnimator::FrameStep() {
  if (isPlaying) {
    UpdateAnimation();
    // A pause by a key just reached still passes the points up to this place; a stop has put the
    // animator back at 0 with nothing passed.
    CheckControlPointsPassed();
    // Stopped or paused on the way (a missing object, a handler, a zero pause): it stays where it is.
    if (isPlaying) AdvanceStep();
    return;
  }
  const Ref<CameraRailPath> rail = GetPath();
  if (rail && rail->nextPath() && percentage >= 1.0f) SwitchToNextPath();
}

void CameraRailAnimator::UpdateAnimation() {
  if (!animatedObject) {
    Debug::LogError(fmt::format("CameraRailAnimator.UpdateAnimation: the rail animator on {} has no animated "
                                "object to move; it stops",
                                PlainOrQuoted(gameObject().name())),
                    this);
    Stop();
    return;
  }
  if (!isPlaying) return;
  const Ref<CameraRailPath> rail = GetPath();
  CameraRailPath& r = *rail;
  const float u = r.PercentageToParameter(percentage);
  if (animationMode != kStill) {
    const Ref<CameraRailSpeedList>& speeds = r.speedList();
    const Ref<CameraRailDelayList>& delays = r.delayList();
    float s = speeds && speeds->IsActive() ? speeds->GetSpeed(u) : speed;
    // The delay keys slow the object down near a pause.
    s = Mathf::Max(s * (delays ? delays->GetSpeedFactor(u) : 1.0f), minimumSpeed);
    duration = r.totalArcLength() / s;
    animatedObject->SetPosition(r.GetPathPosition(percentage, false));
  }
  if (orientationMode != kOwnRotation) animatedObject->SetRotation(GetAnimationRotation(percentage, false));
  const Ref<CameraRailFovList>& fov = r.fovList();
  if (UsesCamera() && fov && fov->fovEnabled) {
    Camera& camera = *animatedCamera;
    if (camera.orthographic()) {
      camera.SetOrthographicSize(fov->GetValue(u, true));
    } else {
      camera.SetFieldOfView(fov->GetValue(u, false));
    }
  }
  CheckListKeys();
}

void CameraRailAnimator::CheckControlPointsPassed() {
  const float p = percentage;
  const float q = previousPercentage;
  if (p == q) return;
  if (Mathf::Abs(p - q) > kControlPointJump) {
    previousPercentage = p;
    return;
  }
  const Ref<CameraRailPath> rail = GetPath();
  // By index and count each time, so that a receiver that edits the rail cannot take the walk past its end.
  for (int i = 0; rail && i < rail->ControlPointCount(); ++i) {
    const Ref<CameraRailControlPoint> point = rail->GetControlPoint(i);
    if (!point) continue;
    const float c = point->percentage;
    if ((q <= c && c <= p) || (p <= c && c <= q)) {
      if (Tracing()) Note(fmt::format("passes control point {}", i));
      ControlPointPassed.Raise();
      ControlPointPassedIndex.Raise(i);
    }
  }
  previousPercentage = p;
}

void CameraRailAnimator::CheckListKeys() {
  const Ref<CameraRailPath> rail = GetPath();
  const float u = rail->PercentageToParameter(percentage);
  if (const Ref<CameraRailEventList>& events = rail->eventList()) events->CheckEvents(u);
  if (const Ref<CameraRailDelayList>& delays = rail->delayList()) delays->CheckDelays(u);
}

void CameraRailAnimator::SwitchToNextPath() {
  const Ref<CameraRailPath> rail = GetPath();
  if (!rail || !rail->nextPath()) return;
  const Ref<CameraRailPath>& next = rail->nextPath();
  const Ref<CameraRailAnimator> nextAnimator = next->GetComponent<CameraRailAnimator>();
  // Stopped either way, so a missing animator is reported once and not looked for every frame.
  if (!nextAnimator) {
    Debug::LogError(fmt::format("CameraRailAnimator.SwitchToNextPath: the next rail {} has no rail animator "
                                "to hand over to; this one stops",
                                PlainOrQuoted(next->gameObject().name())),
                    this);
    Stop();
    return;
  }
  if (Tracing()) Note(fmt::format("hands over to {}", PlainOrQuoted(next->gameObject().name())));
  nextAnimator->Seek(rail->continueIntoNextPath() ? std::fmod(percentage, 1.0f) : 0.0f);
  nextAnimator->Play();
  Stop();
}

}  // namespace vg
