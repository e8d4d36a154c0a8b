#include "camera/GrabCameraA.h"

#include "platform/core/Core.h"

namespace vg {

void GrabCameraA::Reflect(ClassBuilder<GrabCameraA>& c) { ReflectSettings(c); }

void GrabCameraA::OnEnable() {
  GrabCamera::OnEnable();
  if (setUpDone) StartRequests(true, true);
}

void GrabCameraA::Start() { MakeWaits(); }

void GrabCameraA::Update() {
  if (!setUpDone) {
    if (!SetUp()) return;
    setUpDone = true;
    StartRequests(true, true);
  }
  RenderOnRequest(true);
}

void GrabCameraA::OnDestroy() {
  GrabCamera::OnDestroy();
  setUpDone = false;
}

}  // namespace vg
