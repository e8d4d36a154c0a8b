#pragma once

#include <string>

#include "camera/rails/CameraRailPoint.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// An event key: crossing it raises the list's event with `eventName`, or sends `methodName` to `target`
// with `argument` read as `argumentType`.
class CameraRailEvent : public CameraRailPoint {
 public:
  // 2 does nothing.
  enum class CameraRailEventType { ListEvent = 0, Message = 1, Nothing = 2 };
  // 4 sends nothing.
  enum class CameraRailEventArgumentType { None = 0, Float = 1, Int = 2, Text = 3, Nothing = 4 };

  static constexpr char kDefaultEventName[] = "Rail event";

  static void Reflect(ClassBuilder<CameraRailEvent>& c);

  CameraRailEventType eventType = CameraRailEventType::ListEvent;
  std::string eventName{kDefaultEventName};
  Ref<GameObject> target;
  std::string methodName;
  std::string argument;
  CameraRailEventArgumentType argumentType = CameraRailEventArgumentType::None;
};

}  // namespace vg
