#include "world/PlatformSwitch.h"

#include "platform/core/Core.h"

namespace vg {

void PlatformSwitch::Reflect(ClassBuilder<PlatformSwitch>& c) {
  c.Field("switchEnabled", &PlatformSwitch::switchEnabled);
  c.Field("armed", &PlatformSwitch::armed);
  c.Field("active", &PlatformSwitch::active);
  c.Field("released", &PlatformSwitch::released);
}

}  // namespace vg
