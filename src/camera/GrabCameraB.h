#pragma once

#include "camera/GrabCamera.h"

namespace vg {

// The grab camera that sets up at start. With renderEveryFrame it starts no request routines and does
// no frame work, so its camera stays enabled and renders every frame; with a movingRate of 0 or less its
// first request is never consumed and it does the same.
class GrabCameraB : public GrabCamera {
 public:
  static void Reflect(ClassBuilder<GrabCameraB>& c);
  void OnEnable() override;
  void Start() override;
  void Update() override;

  bool renderEveryFrame = false;  // setting

 private:
  // The request routines this variant runs, by the rules of its start; again on each enable after it.
  void StartOwnRequests();
  bool m_started = false;
};

}  // namespace vg
