#include "camera/GrabCameraA.h"

#include "platform/core/Core.h"

namespace vg {

void GrabCameraA::Reflect(ClassBuilder<GrabCameraA>& c) { ReflectSettings(c); }

void GrabCameraA::Start() { MakeWaits(); }

void GrabCameraA::Update() {
  if (!setUpDone) {
    if (!SetUp("GrabCameraA")) return;
    setUpDone = true;
    StartCoroutine(MovingRequests());
    StartCoroutine(IdleRequests());
  }
  DetectIdle();
  if (renderRequested) {
    grabCamera->SetEnabled(true);
    renderRequested = false;
  } else if (grabCamera->enabled()) {
    grabCamera->SetEnabled(false);
  }
}

void GrabCameraA::OnDestroy() {
  GrabCamera::OnDestroy();
  setUpDone = false;
}

}  // namespace vg
