#include "camera/rails/CameraRailEventList.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailEvent.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"
#include "platform/core/NumberText.h"
#include "platform/core/Quoted.h"

namespace vg {
namespace {

using ArgumentType = CameraRailEvent::CameraRailEventArgumentType;
using EventType = CameraRailEvent::CameraRailEventType;

}  // namespace

void CameraRailEventList::Reflect(ClassBuilder<CameraRailEventList>& c) {
  c.Inherit<CameraRailPointList>();
  c.Field("lastPercentage", &CameraRailEventList::lastPercentage);
}

Ref<CameraRailEvent> CameraRailEventList::GetEventPoint(int index) const {
  return GetPointAs<CameraRailEvent>(index);
}

void CameraRailEventList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

void CameraRailEventList::AddEventAtControlPoint(CameraRailControlPoint& controlPoint) {
  AddPointAtControlPoint(*NewKey<CameraRailEvent>(), controlPoint);
  RecalculatePoints();
}

Ref<CameraRailEvent> CameraRailEventList::AddEventBetween(CameraRailControlPoint& from,
                                                          CameraRailControlPoint& to, float fraction) {
  Ref<CameraRailEvent> key = NewKey<CameraRailEvent>();
  AddPointBetween(*key, from, to, fraction);
  RecalculatePoints();
  return key;
}

void CameraRailEventList::CheckEvents(float p) {
  if (Mathf::Abs(p - lastPercentage) > kJumpDistance) {
    lastPercentage = p;
    return;
  }
  // Resting on a key is not a second crossing: a routine it starts must not start again.
  if (p == lastPercentage) return;
  const float from = lastPercentage;
  // By index, so that a receiver that edits the list cannot take the walk past its end.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Ref<CameraRailEvent> key = points[i].As<CameraRailEvent>();
    if (!key) continue;
    if (!Crossed(from, p, key->GetPercentage())) continue;
    switch (key->eventType) {
      case EventType::ListEvent:
        RaiseEvent(*key);
        break;
      case EventType::Message:
        FireEvent(*key);
        break;
      case EventType::Nothing:
        break;
    }
  }
  lastPercentage = p;
}

void CameraRailEventList::RaiseEvent(const CameraRailEvent& key) {
  if (!EventReached.empty()) EventReached.Raise(key.eventName);
}

void CameraRailEventList::FireEvent(const CameraRailEvent& key) {
  const Object* context = path ? static_cast<const Object*>(path.get()) : this;
  const auto error = [&](std::string_view what) {
    Debug::LogError(
        fmt::format("CameraRailEventList.FireEvent: the event key {} {}", Quoted(key.DisplayName()), what),
        context);
  };
  if (!key.target) {
    error("has no target");
    return;
  }
  GameObject& target = *key.target;
  constexpr SendMessageOptions kOptional = SendMessageOptions::DontRequireReceiver;
  switch (key.argumentType) {
    case ArgumentType::None:
      target.SendMessage(key.methodName, kOptional);
      return;
    case ArgumentType::Float: {
      const std::optional<float> value = ParseNumber<float>(key.argument);
      if (!value) {
        error(fmt::format("has {}, which is not a number", Quoted(key.argument)));
        return;
      }
      if (std::isnan(*value)) error("sends a number that is NaN");
      target.SendMessage(key.methodName, Value{*value}, kOptional);
      return;
    }
    case ArgumentType::Int: {
      const std::optional<int> value = ParseNumber<int>(key.argument);
      if (!value) {
        error(fmt::format("has {}, which is not a whole number", Quoted(key.argument)));
        return;
      }
      target.SendMessage(key.methodName, Value{*value}, kOptional);
      return;
    }
    case ArgumentType::Text:
      target.SendMessage(key.methodName, Value{key.argument}, kOptional);
      return;
    case ArgumentType::Nothing:
      return;
  }
}

}  // namespace vg
