#include "camera/GrabCameraB.h"

#include "platform/core/Core.h"

namespace vg {

void GrabCameraB::Reflect(ClassBuilder<GrabCameraB>& c) {
  ReflectSettings(c);
  c.Field("renderEveryFrame", &GrabCameraB::renderEveryFrame);
}

void GrabCameraB::Start() {
  if (!renderEveryFrame) {
    MakeWaits();
    renderRequested = true;
    if (movingRate > 0) StartCoroutine(MovingRequests());
    if (idleRate > 0) StartCoroutine(IdleRequests());
  }
  SetUp("GrabCameraB");
}

void GrabCameraB::Update() {
  if (renderEveryFrame || !grabCamera) return;
  DetectIdle();
  if (renderRequested) {
    if (!grabCamera->enabled()) grabCamera->SetEnabled(true);
    if (movingRate > 0) renderRequested = false;
  } else if (grabCamera->enabled()) {
    grabCamera->SetEnabled(false);
  }
}

}  // namespace vg
