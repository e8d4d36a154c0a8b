#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class Camera;

// Makes its camera produce a depth texture, keeping the other depth texture flags it already has; at
// start and on every enable, so a camera that something reset gets it back.
class DepthTextureEnabler : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<DepthTextureEnabler>& c);
  void OnEnable() override;
  void Start() override;

  Ref<Camera> depthCamera;  // setting; the camera on the own object when empty

 private:
  void EnableDepth();
};

}  // namespace vg
