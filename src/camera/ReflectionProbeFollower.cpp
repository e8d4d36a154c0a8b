#include "camera/ReflectionProbeFollower.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/ReflectionProbe.h"

namespace vg {

void ReflectionProbeFollower::Reflect(ClassBuilder<ReflectionProbeFollower>&) {}

void ReflectionProbeFollower::Start() {
  probe = GetComponent<ReflectionProbe>();
  if (const Ref<Camera> main = Camera::main()) viewTransform = Ref<Transform>(&main->transform());
}

void ReflectionProbeFollower::Update() {
  if (!probe || !viewTransform) {
    // Once, naming what is missing; the follower then waits quietly.
    if (!m_warnedMissing) {
      m_warnedMissing = true;
      Debug::LogWarning(fmt::format("ReflectionProbeFollower: {}; the probe does not follow",
                                    !probe ? "no reflection probe on this object" : "no main camera to follow"),
                        this);
    }
    return;
  }
  const Vector3 p = viewTransform->position();
  probe->transform().SetPosition(Vector3(p.x, -p.y, p.z));
  probe->RenderProbe();
}

}  // namespace vg
