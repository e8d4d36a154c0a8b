#include "enemies/PositionResetter.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Core.h"

namespace vg {

void PositionResetter::Reflect(ClassBuilder<PositionResetter>& c) {
  c.Field("armed", &PositionResetter::armed);
  c.Field("target", &PositionResetter::target);
  c.Method("ResetPosition", &PositionResetter::ResetPosition);
}

void PositionResetter::Start() {
  if (target) target->gameObject().SetActive(false);
}

void PositionResetter::ResetPosition() {
  const Vector3 own = transform().position();
  target->SetPosition(Vector3(own.x, own.y + kLift, 0.0f));
  target->gameObject().SetActive(true);
  // Only a component that has the routine is asked to start it: a target without one just shows.
  for (const Ref<MonoBehaviour>& behaviour : target->GetComponents<MonoBehaviour>()) {
    const ClassInfo* info = behaviour->classInfo();
    if (info && info->FindCoroutine(kAppearRoutine)) {
      behaviour->StartCoroutine(kAppearRoutine);
      return;
    }
  }
}

}  // namespace vg
