#pragma once

#include <string>
#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;

// One point of a camera rail, on the rail's own object. The point and its two Bezier handles are kept
// in the rail's frame (its rotation R and origin O, never its scale), so moving or turning the rail
// carries its points along. Three spaces:
//   local (stored)   v
//   path-relative    R·v, relative to O in world axes
//   world            O + R·v
class CameraRailControlPoint : public MonoBehaviour {
 public:
  // Also the starting value of all three names; a custom name equal to it counts as unset.
  static constexpr std::string_view kDefaultName = "Control Point";
  // Generated names: kPointNamePrefix + index, and the rail's name + kFullNameInfix + index.
  static constexpr std::string_view kPointNamePrefix = "Point ";
  static constexpr std::string_view kFullNameInfix = " Point ";

  static void Reflect(ClassBuilder<CameraRailControlPoint>& c);
  void Awake() override;

  Vector3 pathPosition() const;
  void SetPathPosition(Vector3 v);
  Vector3 worldPosition() const;
  void SetWorldPosition(Vector3 v);
  Vector3 forwardControlPointWorld() const;
  void SetForwardControlPointWorld(Vector3 v);
  // The forward handle's position relative to O.
  Vector3 forwardDirection() const;
  void SetForwardDirection(Vector3 v);
  Vector3 forwardOffset() const;
  void SetForwardOffset(Vector3 v);
  Vector3 backwardControlPointWorld() const;
  void SetBackwardControlPointWorld(Vector3 v);
  Vector3 backwardDirection() const;
  void SetBackwardDirection(Vector3 v);
  // The backward offset in use: its own while split, else the mirrored forward one.
  Vector3 backwardOffsetLocal() const;

  bool splitControlPoints() const { return m_splitControlPoints; }
  void SetSplitControlPoints(bool split);
  Vector3 pointDirection() const { return m_pointDirection; }
  void SetPointDirection(Vector3 v);
  const std::string& displayName() const;

  Vector3 WorldToPathLocal(Vector3 world) const;
  Vector3 PathLocalToWorld(Vector3 local) const;
  void CopyData(CameraRailControlPoint& target) const;

  std::string pointName{kDefaultName};
  std::string customName{kDefaultName};
  std::string fullName{kDefaultName};
  Vector3 localPosition = Vector3::zero();
  Vector3 forwardControlPoint = Vector3::zero();
  Vector3 backwardControlPoint = Vector3::zero();
  int index = 0;
  float percentage = 0.0f;
  float curvePercentage = 0.0f;

 private:
  Quaternion frameRotation() const;
  Vector3 frameOrigin() const;

  bool m_splitControlPoints = false;
  Vector3 m_pointDirection = Vector3::forward();
};

}  // namespace vg
