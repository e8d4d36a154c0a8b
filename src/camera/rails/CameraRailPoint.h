#pragma once

#include <string>
#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;

// How a key is anchored to its rail.
enum class CameraRailPointMode { BetweenControlPoints = 0, AtControlPoint = 1, AtPercentage = 2 };

// A key of one of a rail's keyed lists: a position along the rail and, in the kinds, a value.
// Generated names: kind + kNameSeparator + index, and rail + kFullNameInfix + kind + kNameSeparator + index.
class CameraRailPoint : public MonoBehaviour {
 public:
  static constexpr std::string_view kNameSeparator = " ";
  static constexpr std::string_view kFullNameInfix = " Key ";

  static void Reflect(ClassBuilder<CameraRailPoint>& c);
  void Awake() override;

  // The sort key of every lookup: the anchor's percentage for a key on a control point.
  float GetPercentage() const;
  float GetCurvePercentage() const;
  void SetPercentage(float value) { percentage = value; }
  void SetCurvePercentage(float value) { curvePercentage = value; }
  float storedPercentage() const { return percentage; }
  const std::string& DisplayName() const { return customName.empty() ? pointName : customName; }

  CameraRailPointMode positionMode = CameraRailPointMode::BetweenControlPoints;
  std::string pointName;
  std::string customName;
  std::string fullName;
  float percentage = 0.0f;
  float curvePercentage = 0.0f;
  Ref<CameraRailControlPoint> controlPoint;
  int index = 0;
  Ref<CameraRailControlPoint> fromControlPoint;
  Ref<CameraRailControlPoint> toControlPoint;
  float fraction = 0.0f;
  Vector3 worldPosition = Vector3::zero();
  // Kept with the scene; nothing in the lists reads or writes it.
  float reservedValue = 0.0f;
};

}  // namespace vg
