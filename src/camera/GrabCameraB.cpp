#include "camera/GrabCameraB.h"

#include "platform/core/Core.h"

namespace vg {

void GrabCameraB::Reflect(ClassBuilder<GrabCameraB>& c) {
  ReflectSettings(c);
  c.Field("renderEveryFrame", &GrabCameraB::renderEveryFrame);
}

void GrabCameraB::OnEnable() {
  GrabCamera::OnEnable();
  if (m_started) StartOwnRequests();
}

void GrabCameraB::Start() {
  if (!renderEveryFrame) {
    MakeWaits();
    renderRequested = true;
  }
  StartOwnRequests();
  m_started = true;
  SetUp();
}

void GrabCameraB::Update() {
  if (renderEveryFrame) return;
  RenderOnRequest(movingRate > 0);
}

void GrabCameraB::StartOwnRequests() {
  if (!renderEveryFrame) StartRequests(movingRate > 0, idleRate > 0);
}

}  // namespace vg
