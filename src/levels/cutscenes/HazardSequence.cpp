#include "levels/cutscenes/HazardSequence.h"

#include "platform/core/Core.h"

namespace vg {

void HazardSequence::Reflect(ClassBuilder<HazardSequence>& c) {
  c.Field("cachedTransform", &HazardSequence::cachedTransform);
  c.Field("holder", &HazardSequence::holder);
  c.Field("spawnPrefab", &HazardSequence::spawnPrefab);
  c.Method("Restart", &HazardSequence::Restart);
}

void HazardSequence::Start() { cachedTransform = Ref<Transform>(&transform()); }

void HazardSequence::Restart() {
  StopAllCoroutines();
  if (spawnPrefab) Object::Instantiate(spawnPrefab, transform().position(), Quaternion::identity());
  transform().SetParent(holder);
  gameObject().SetActive(false);
}

}  // namespace vg
