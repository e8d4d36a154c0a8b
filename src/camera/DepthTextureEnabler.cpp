#include "camera/DepthTextureEnabler.h"

#include "platform/core/Core.h"
#include "platform/render/Camera.h"

namespace vg {

void DepthTextureEnabler::Reflect(ClassBuilder<DepthTextureEnabler>& c) {
  c.Field("depthCamera", &DepthTextureEnabler::depthCamera);
}

void DepthTextureEnabler::OnEnable() { EnableDepth(); }

void DepthTextureEnabler::Start() { EnableDepth(); }

void DepthTextureEnabler::EnableDepth() {
  if (!depthCamera) depthCamera = GetComponent<Camera>();
  depthCamera->SetDepthTextureMode(depthCamera->depthTextureMode() | kDepthTextureDepth);
}

}  // namespace vg
