#pragma once

#include "camera/rails/CameraRailPoint.h"
#include "platform/core/Quaternion.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// A rotation key. With a look target its rotation is worked out again at every recalculation of its list.
class CameraRailOrientation : public CameraRailPoint {
 public:
  static void Reflect(ClassBuilder<CameraRailOrientation>& c);

  Quaternion rotation = Quaternion::Identity();
  Ref<Transform> lookTarget;
};

}  // namespace vg
