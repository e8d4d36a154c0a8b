#include "camera/ReflectionProbeFollower.h"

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
  const Vector3 p = viewTransform->position();
  probe->transform().SetPosition(Vector3(p.x, -p.y, p.z));
  probe->RenderProbe();
}

}  // namespace vg
