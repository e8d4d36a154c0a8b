#include "platform/render/GL.h"

#include "platform/core/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"

namespace vg {

bool GL::ClearWithSkybox(bool clearDepth, const Ref<Camera>& camera) {
  if (!camera) {
    Debug::LogWarning("GL.ClearWithSkybox: no camera");
    return false;
  }
  RenderRecord& record = RenderRecorder::Add(RenderCommand::ClearWithSkybox);
  record.camera = camera;
  record.clearDepth = clearDepth;
  record.material = RenderSettings::skybox();
  record.target = RenderTexture::active();
  return true;
}

}  // namespace vg
