#pragma once

#include "camera/GrabCamera.h"

namespace vg {

// The grab camera that sets up on its first frame (and tries again each frame while the scene has no
// main camera), starts both request routines whatever the rates (again on each enable once set up), and
// renders one frame per request.
class GrabCameraA : public GrabCamera {
 public:
  static void Reflect(ClassBuilder<GrabCameraA>& c);
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool setUpDone = false;
};

}  // namespace vg
