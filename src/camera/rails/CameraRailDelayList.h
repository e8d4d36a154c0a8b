#pragma once

#include <functional>
#include <string_view>

#include "camera/rails/CameraRailPointList.h"
#include "platform/core/Event.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailDelay;

// Receives the pause in seconds of a delay key the rail crossed.
using CameraRailDelayListHandler1 = std::function<void(float)>;

// The rail's pauses and the easing around them. The list makes its start key at 0 and its end key at 1
// once; the end key never pauses, the start key only with a pause above 0.
class CameraRailDelayList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Delay";
  static constexpr char kStartKeyName[] = "Start";
  static constexpr char kEndKeyName[] = "End";
  // A step longer than this is a wrap, a restart or a seek: nothing in between was crossed.
  static constexpr float kJumpDistance = 0.1f;

  static void Reflect(ClassBuilder<CameraRailDelayList>& c);
  void Init(CameraRailPath& rail) override;

  Ref<CameraRailDelay> GetDelayPoint(int index) const;
  void AddDelayAtControlPoint(CameraRailControlPoint& controlPoint);
  Ref<CameraRailDelay> AddDelayBetween(CameraRailControlPoint& from, CameraRailControlPoint& to, float fraction);

  void SetLastPercentage(float percentage) { lastPercentage = percentage; }
  // Raises the pause of every key crossed since the last check, both ends included; true when one was.
  bool CheckDelays(float percentage);
  void RaiseDelay(const CameraRailDelay& key);
  // The easing factor at the percentage, never below minimumSpeedFactor; 1 away from the keys.
  float GetSpeedFactor(float percentage) const;

  float minimumSpeedFactor = 0.01f;
  Event<float> DelayReached{"CameraRailDelayList.DelayReached"};
  float lastPercentage = 0.0f;
  Ref<CameraRailDelay> startDelay;
  Ref<CameraRailDelay> endDelay;
  bool endpointsCreated = false;
};

}  // namespace vg
