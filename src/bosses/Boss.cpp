#include "bosses/Boss.h"

namespace vg {

void Boss::Reflect(ClassBuilder<Boss>& c) {
  c.Field("kind", &Boss::kind);
  c.StaticReset([] { instance = {}; });
}

void Boss::Awake() { instance = Ref<Boss>(this); }

}  // namespace vg
