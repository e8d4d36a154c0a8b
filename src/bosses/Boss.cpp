#include "bosses/Boss.h"

#include "platform/core/Core.h"

namespace vg {

void Boss::Reflect(ClassBuilder<Boss>& c) {
  c.Field("kind", &Boss::kind);
  RegisterInstance(c);
}

void Boss::Awake() { BecomeInstance(); }

}  // namespace vg
