#include "enemies/ContactEnemyG.h"

#include "platform/core/Core.h"

namespace vg {

void ContactEnemyG::Reflect(ClassBuilder<ContactEnemyG>& c) {
  c.Field("awake", &ContactEnemyG::awake);
  c.Field("canEnrage", &ContactEnemyG::canEnrage);
  c.Field("enragePending", &ContactEnemyG::enragePending);
  c.Coroutine(kEnrageRoutine, &ContactEnemyG::Enrage);
}

Coroutine ContactEnemyG::Enrage() {
  canEnrage = false;
  awake = true;
  co_return;
}

}  // namespace vg
