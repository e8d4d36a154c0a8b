#include "bosses/Boss.h"

#include "platform/core/Core.h"

namespace vg {

void Boss::Reflect(ClassBuilder<Boss>& c) {
  c.Field("kind", &Boss::kind);
  c.Field("mode", &Boss::mode);
  c.Field("cachedTransform", &Boss::cachedTransform);
  c.Field("holdTimer", &Boss::holdTimer);
  c.Method("Kind2Trigger", &Boss::Kind2Trigger);
  c.Method("BeginEncounter", &Boss::BeginEncounter);
  c.Method("OnPlayerContact", &Boss::OnPlayerContact);
  c.Coroutine(kLightsRestoredRoutine, &Boss::LightsRestoredRoutine);
  c.Coroutine(kArenaTriggerRoutine, &Boss::ArenaTriggerRoutine);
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

// The fights' attack cycles and contact reactions come with the bosses.
void Boss::BeginEncounter() {}
void Boss::OnPlayerContact() {}
Coroutine Boss::ArenaTriggerRoutine() { co_return; }
Coroutine Boss::LightsRestoredRoutine(int /*phase*/) { co_return; }

}  // namespace vg
