#include "levels/cutscenes/RedSetFlourish.h"

#include "platform/core/Core.h"

namespace vg {

void RedSetFlourish::Reflect(ClassBuilder<RedSetFlourish>& c) {
  c.Field("target", &RedSetFlourish::target);
  c.Field("seconds", &RedSetFlourish::seconds);
  c.Coroutine(kFlourishRoutine, &RedSetFlourish::FlourishRoutine);
}

Coroutine RedSetFlourish::FlourishRoutine() {
  RunTrace::Note("cutscene", "red set flourish");
  const Ref<GameObject> shown = target;
  if (!shown) co_return;
  shown->SetActive(true);
  co_await WaitForSeconds{seconds};
  if (shown) shown->SetActive(false);
}

}  // namespace vg
