#include "player/CoroutineStarter2.h"

#include "platform/core/Core.h"

namespace vg {

void CoroutineStarter2::Reflect(ClassBuilder<CoroutineStarter2>& c) {
  c.Field("effectA", &CoroutineStarter2::effectA);
  c.Field("effectB", &CoroutineStarter2::effectB);
  c.Field("effectC", &CoroutineStarter2::effectC);
  c.Method("Begin", &CoroutineStarter2::Begin);
  c.Method("BeginAgain", &CoroutineStarter2::BeginAgain);
  c.Coroutine(kRoutine, &CoroutineStarter2::CoroutineStarter2Routine);
}

void CoroutineStarter2::Start() { Begin(); }

void CoroutineStarter2::Begin() { StartCoroutine(kRoutine); }

void CoroutineStarter2::BeginAgain() { StartCoroutine(kRoutine); }

Ref<GameObject> CoroutineStarter2::SpawnHere(const Ref<GameObject>& prefab) const {
  return Instantiate(prefab, transform().position(), transform().rotation());
}

Coroutine CoroutineStarter2::CoroutineStarter2Routine() {
  const Ref<GameObject> a = SpawnHere(effectA);
  co_await WaitForSeconds{kASeconds};
  const Ref<GameObject> b = SpawnHere(effectB);
  co_await WaitForSeconds{kBSeconds};
  Destroy(b);
  Destroy(a);
  const Ref<GameObject> c = SpawnHere(effectC);
  co_await WaitForSeconds{kCSeconds};
  Destroy(c);
  StartCoroutine(kRoutine);
}

}  // namespace vg
