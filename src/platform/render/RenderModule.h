#pragma once

#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace vg {

class Camera;

// The render phase of the frame: culling groups evaluate after LateUpdate, then video players advance
// and every enabled camera renders in depth order (ties in the order they were enabled). The frame's
// record and gizmo list start empty when the frame begins, and texture web requests sent before then
// finish.
class RenderModule : public EngineModule {
 public:
  void SampleInput(Engine& engine) override;
  void Cull(Engine& engine) override;
  void Render(Engine& engine) override;

 private:
  std::vector<Ref<Camera>> m_order;  // reused every frame
};

}  // namespace vg
