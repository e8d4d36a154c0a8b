#include "levels/cutscenes/ColliderGrowSequenceRoutine1.h"

#include "levels/cutscenes/ColliderGrowSequence.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"

namespace vg {

Coroutine ColliderGrowSequenceRoutine1::Run(Ref<ColliderGrowSequence> owner) {
  box = owner->GetComponent<BoxCollider>();
  startSize = box->size();
  for (elapsed = 0.0f; elapsed < kSeconds; elapsed += Time::deltaTime()) {
    box->SetCenter(Vector3::Lerp(Vector3::zero(), kEndCenter, elapsed));
    box->SetSize(Vector3::Lerp(startSize, kEndSize, elapsed));
    co_await NextFrame{};
  }
  box->SetCenter(kEndCenter);
  box->SetSize(kEndSize);
}

}  // namespace vg
