#pragma once

#include "platform/core/Ref.h"

namespace vg {

class Camera;

// Low-level drawing into the current target. Headless, each call is recorded for the frame
// (RenderRecorder).
class GL {
 public:
  // Clears the current target (RenderTexture::active(); none is the screen) with the scene's sky
  // (RenderSettings::skybox()) as that camera sees it, and its depth when clearDepth is set. Without a
  // camera nothing is recorded and a warning says so.
  static bool ClearWithSkybox(bool clearDepth, const Ref<Camera>& camera);
};

}  // namespace vg
