#include "world/RisingProp.h"

#include "platform/core/Core.h"

namespace vg {

void RisingProp::Reflect(ClassBuilder<RisingProp>& c) {
  c.Field("armed", &RisingProp::armed);
  c.Field("triggered", &RisingProp::triggered);
}

}  // namespace vg
