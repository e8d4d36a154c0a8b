#include "bosses/Boss.h"

#include "platform/core/Core.h"

namespace vg {

void Boss::Reflect(ClassBuilder<Boss>& c) {
  c.Field("kind", &Boss::kind);
  c.Field("mode", &Boss::mode);
  c.Field("cachedTransform", &Boss::cachedTransform);
  c.Field("holdTimer", &Boss::holdTimer);
  c.Method("Kind2Trigger", &Boss::Kind2Trigger);
  RegisterInstance(c);
}

void Boss::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
}

void Boss::Kind2Trigger() {
  constexpr int kSeizingBoss = 2;
  if (kind != kSeizingBoss || !gameObject().activeInHierarchy()) return;
  StartCoroutine(kKind2PlayerDownRoutine);
  StartCoroutine(kKind2ObjectShrinkRoutine);
}

}  // namespace vg
