#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "camera/rails/CameraRailPointList.h"
#include "platform/core/Event.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailEvent;

// Receives the event name of a list-event key the rail crossed.
using CameraRailEventListHandler1 = std::function<void(const std::string&)>;

// The rail's event keys: crossing one raises EventReached with its name or sends its message, once per
// crossing (a percentage resting on a key does not act again). Both ends of a step count, so a step that
// lands exactly on a key and the step that leaves it each act: twice, as the delay list does.
class CameraRailEventList : public CameraRailPointList {
 public:
  static constexpr std::string_view kKindName = "Event";
  // A step longer than this is a wrap, a restart or a seek: nothing in between was crossed.
  static constexpr float kJumpDistance = 0.5f;

  static void Reflect(ClassBuilder<CameraRailEventList>& c);
  void Init(CameraRailPath& rail) override;

  Ref<CameraRailEvent> GetEventPoint(int index) const;
  void AddEventAtControlPoint(CameraRailControlPoint& controlPoint);
  Ref<CameraRailEvent> AddEventBetween(CameraRailControlPoint& from, CameraRailControlPoint& to, float fraction);

  void SetLastPercentage(float percentage) { lastPercentage = percentage; }
  // Acts on every key crossed since the last check, both ends included.
  void CheckEvents(float percentage);
  void RaiseEvent(const CameraRailEvent& key);
  // Sends the key's message to its target without requiring a receiver. Numbers read the same in every
  // locale: '.' as the decimal point, no grouping, the whole text.
  void FireEvent(const CameraRailEvent& key);

  Event<const std::string&> EventReached{"CameraRailEventList.EventReached"};
  float lastPercentage = 0.0f;
};

}  // namespace vg
