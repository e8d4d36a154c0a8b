// CameraRailAnimator: settings, life cycle, list subscriptions, trace notes and reflection.
#include "camera/rails/CameraRailAnimator.h"

#include <fmt/format.h>

#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "platform/core/Application.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "platform/core/RunTrace.h"
#include "platform/render/Camera.h"

namespace vg {
namespace {

constexpr char kSpeedKeysWarning[] =
    "CameraRailAnimator.SetSpeed: the rail's speed keys are active and override this speed";
constexpr char kDurationWarning[] =
    "CameraRailAnimator.SetDuration: outside the still mode the duration follows from the speed";
constexpr char kNoCameraWarning[] =
    "CameraRailAnimator.Start: the scene has no camera; the animated object moves as an object without one";
constexpr char kNoLookTargetWarning[] =
    "CameraRailAnimator.Start: this orientation mode looks at lookTarget, which is not set";

}  // namespace

void CameraRailAnimator::Reflect(ClassBuilder<CameraRailAnimator>& c) {
  c.Field("minimumSpeed", &CameraRailAnimator::minimumSpeed);
  c.Field("lookTarget", &CameraRailAnimator::lookTarget);
  c.Field("path", &CameraRailAnimator::path);
  c.Field("playOnStart", &CameraRailAnimator::playOnStart);
  c.Field("animatedObject", &CameraRailAnimator::animatedObject);
  c.Field("animatedCamera", &CameraRailAnimator::animatedCamera);
  c.Field("isCamera", &CameraRailAnimator::isCamera);
  c.Field("isPlaying", &CameraRailAnimator::isPlaying);
  c.Field("animationMode", &CameraRailAnimator::animationMode);
  c.Field("orientationMode", &CameraRailAnimator::orientationMode);
  c.Field("smoothOrientationChange", &CameraRailAnimator::smoothOrientationChange);
  c.Field("orientationBlendTime", &CameraRailAnimator::orientationBlendTime);
  c.Field("orientationBlendTimer", &CameraRailAnimator::orientationBlendTimer);
  c.Field("previousOrientationMode", &CameraRailAnimator::previousOrientationMode);
  c.Field("pingPongDirection", &CameraRailAnimator::pingPongDirection);
  c.Field("fixedDirection", &CameraRailAnimator::fixedDirection);
  c.Field("reservedVector", &CameraRailAnimator::reservedVector);
  c.Field("reservedFlag1", &CameraRailAnimator::reservedFlag1);
  c.Field("unnormalisedTiming", &CameraRailAnimator::unnormalisedTiming);
  c.Field("reservedBits", &CameraRailAnimator::reservedBits);
  c.Field("duration", &CameraRailAnimator::duration);
  c.Field("speed", &CameraRailAnimator::speed);
  c.Field("percentage", &CameraRailAnimator::percentage);
  c.Field("previousPercentage", &CameraRailAnimator::previousPercentage);
  c.Field("lookAhead", &CameraRailAnimator::lookAhead);
  c.Field("delayTimer", &CameraRailAnimator::delayTimer);
  c.Field("startPercentage", &CameraRailAnimator::startPercentage);
  c.Field("reservedFlag2", &CameraRailAnimator::reservedFlag2);
  c.Field("upVector", &CameraRailAnimator::upVector);
  c.Field("reservedFloat", &CameraRailAnimator::reservedFloat);
  c.Field("pitchMin", &CameraRailAnimator::pitchMin);
  c.Field("pitchMax", &CameraRailAnimator::pitchMax);
  c.Field("previewing", &CameraRailAnimator::previewing);
  c.Field("savedPosition", &CameraRailAnimator::savedPosition);
  c.Field("savedRotation", &CameraRailAnimator::savedRotation);
  c.Method("Play", &CameraRailAnimator::Play);
  c.Method("Stop", &CameraRailAnimator::Stop);
  c.Method("Pause", &CameraRailAnimator::Pause);
  c.Method("Seek", &CameraRailAnimator::Seek);
  c.Method("Reverse", &CameraRailAnimator::Reverse);
  c.Method("SetSpeed", &CameraRailAnimator::SetSpeed);
  c.Method("SetDuration", &CameraRailAnimator::SetDuration);
  c.Method("SetOrientationMode", &CameraRailAnimator::SetOrientationMode);
  c.Method("SetUnnormalisedTiming", &CameraRailAnimator::SetUnnormalisedTiming);
  c.Method("OnRailReady", &CameraRailAnimator::OnRailReady);
  c.Method("OnRailChanged", &CameraRailAnimator::OnRailChanged);
}

float CameraRailAnimator::GetSpeed() { return speed; }

void CameraRailAnimator::SetSpeed(float value) {
  const Ref<CameraRailPath> rail = GetPath();
  if (rail && rail->speedList() && rail->speedList()->IsActive()) Debug::LogWarning(kSpeedKeysWarning, this);
  speed = Mathf::Max(value, minimumSpeed);
}

float CameraRailAnimator::GetDuration() { return duration; }

void CameraRailAnimator::SetDuration(float value) {
  if (animationMode != kStill) Debug::LogWarning(kDurationWarning, this);
  duration = Mathf::Max(value, 0.0f);
}

float CameraRailAnimator::GetElapsedTime() { return percentage * duration; }

Ref<CameraRailPath> CameraRailAnimator::GetPath() {
  if (!path) path = GetComponent<CameraRailPath>();
  return path;
}

bool CameraRailAnimator::GetUnnormalisedTiming() { return unnormalisedTiming; }

void CameraRailAnimator::SetUnnormalisedTiming(bool value) {
  unnormalisedTiming = value;
  if (!value) return;
  if (const Ref<CameraRailPath> rail = GetPath()) rail->SetNormalised(false);
}

int CameraRailAnimator::GetOrientationMode() { return orientationMode; }

bool CameraRailAnimator::UsesCamera() {
  isCamera = animatedObject && animatedCamera;
  return isCamera;
}

bool CameraRailAnimator::IsPreviewing() { return previewing; }

void CameraRailAnimator::SetPreviewing(bool value) {
  if (value != previewing && animatedObject && animationMode != kStill) {
    if (value) {
      savedPosition = animatedObject->position();
      savedRotation = animatedObject->rotation();
    } else {
      animatedObject->SetPosition(savedPosition);
      animatedObject->SetRotation(savedRotation);
    }
  }
  previewing = value;
}

void CameraRailAnimator::Awake() {
  isCamera = false;
  if (animatedObject) {
    animatedCamera = animatedObject->GetComponentInChildren<Camera>();
    isCamera = static_cast<bool>(animatedCamera);
  }
  percentage = IsReversed() ? 1.0f - startPercentage : startPercentage;
}

void CameraRailAnimator::OnEnable() {
  SubscribeToLists();
  // Again: a camera of an object later in the scene is enabled after this object woke.
  if (animatedObject) {
    animatedCamera = animatedObject->GetComponentInChildren<Camera>();
  }
}

void CameraRailAnimator::Start() {
  OnRailReady();
  // Not at wake: a scene wakes its objects in order, so a camera listed after this object is enabled
  // only by now. A camera found on the animated object is one the scene has.
  if (!animatedCamera && Camera::allCameras().empty()) {
    Debug::LogWarning(kNoCameraWarning, this);
    isCamera = false;
  }
  if (playOnStart) Play();
  if (Application::isPlaying() && !lookTarget &&
      (orientationMode == kLookAtTarget || orientationMode == kLookFromAhead)) {
    Debug::LogWarning(kNoLookTargetWarning, &transform());
  }
}

void CameraRailAnimator::OnRailReady() { SubscribeToLists(); }

void CameraRailAnimator::OnRailChanged() { SubscribeToLists(); }

void CameraRailAnimator::OnDisable() { UnsubscribeFromLists(); }

void CameraRailAnimator::SubscribeToLists() {
  UnsubscribeFromLists();
  const Ref<CameraRailPath> rail = GetPath();
  if (!rail) return;
  if (const Ref<CameraRailEventList>& events = rail->eventList()) {
    events->EventReached.Add(this, &CameraRailAnimator::OnListEvent);
  }
  if (const Ref<CameraRailDelayList>& delays = rail->delayList()) {
    delays->DelayReached.Add(this, &CameraRailAnimator::OnDelayReached);
  }
}

void CameraRailAnimator::UnsubscribeFromLists() {
  const Ref<CameraRailPath> rail = GetPath();
  if (!rail) return;
  if (const Ref<CameraRailEventList>& events = rail->eventList()) {
    events->EventReached.Remove(this, &CameraRailAnimator::OnListEvent);
  }
  if (const Ref<CameraRailDelayList>& delays = rail->delayList()) {
    delays->DelayReached.Remove(this, &CameraRailAnimator::OnDelayReached);
  }
}

void CameraRailAnimator::OnDelayReached(float seconds) {
  if (seconds > 0.0f) {
    delayTimer = seconds;
    if (Tracing()) Note(fmt::format("waits {:g} s", seconds));
    return;
  }
  if (Tracing()) Note("pauses until played");
  Pause();
}

void CameraRailAnimator::OnListEvent(const std::string& eventName) {
  if (Tracing()) Note(fmt::format("list event {}", Quoted(eventName)));
  ListEventReached.Raise(eventName);
}

bool CameraRailAnimator::Tracing() { return !RunTrace::noted().empty(); }

void CameraRailAnimator::Note(std::string_view what) const {
  RunTrace::Note(kTraceKind, fmt::format("{} {}", gameObject().name(), what));
}

void CameraRailAnimator::RaiseNoted(const Event<>& event, std::string_view what) const {
  if (Tracing()) Note(what);
  event.Raise();
}

}  // namespace vg
