#include "camera/FloatingOrigin.h"

#include "platform/core/Core.h"
#include "platform/render/Camera.h"

namespace vg {

void FloatingOrigin::Reflect(ClassBuilder<FloatingOrigin>& c) {
  c.Field("watchedObject", &FloatingOrigin::watchedObject);
  c.Field("shiftDistance", &FloatingOrigin::shiftDistance);
}

void FloatingOrigin::Start() {
  if (watchedObject) watchedTransform = Ref<Transform>(&watchedObject->transform());
  rootTransform = Ref<Transform>(&transform());
}

void FloatingOrigin::Update() {
  // An empty setting is treated as an inactive watched object rather than read through.
  if (!watchedTransform || !watchedTransform->gameObject().activeInHierarchy()) {
    const Ref<Camera> main = Camera::main();
    if (!main) {
      Debug::Log(kNoMainCameraText, this);
      return;
    }
    watchedTransform = Ref<Transform>(&main->transform());
  }
  const Vector3 p = watchedTransform->position();
  rootPosition = rootTransform->position();
  const Vector3 h(p.x, 0.0f, p.z);
  if (h.magnitude() > shiftDistance) rootTransform->SetPosition(rootPosition - h);
}

}  // namespace vg
