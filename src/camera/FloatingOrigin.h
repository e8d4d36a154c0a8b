#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Component;
class Transform;

// Shifts its own object, the scene's root, back toward the world origin whenever the watched object
// strays more than shiftDistance from it in the horizontal plane; with the watched camera inside the
// root, that brings the camera back over the origin in x and z. While the watched object is missing or
// inactive it watches the main camera.
class FloatingOrigin : public MonoBehaviour {
 public:
  static constexpr char kNoMainCameraText[] = "FloatingOrigin: nothing to watch, no main camera";

  static void Reflect(ClassBuilder<FloatingOrigin>& c);
  void Start() override;
  void Update() override;

  Ref<Component> watchedObject;  // setting: its transform is watched
  float shiftDistance = 100.0f;
  Ref<Transform> watchedTransform;
  Ref<Transform> rootTransform;
  Vector3 rootPosition;
};

}  // namespace vg
