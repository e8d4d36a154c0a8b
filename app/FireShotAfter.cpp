#include "FireShotAfter.h"

#include "PlayerAlive.h"
#include "platform/core/Core.h"

namespace vg::app {

void FireShotAfter::Reflect(ClassBuilder<FireShotAfter>& c) {
  c.Field("seconds", &FireShotAfter::seconds);
  c.Field("shot", &FireShotAfter::shot);
  c.Method(kFire, &FireShotAfter::Fire);
}

void FireShotAfter::Start() { Invoke(kFire, seconds); }

void FireShotAfter::Fire() {
  if (!shot) {
    Debug::LogError("FireShotAfter: no shot is set", this);
    return;
  }
  if (!PlayerAlive()) return;
  shot->SetActive(true);
}

}  // namespace vg::app
