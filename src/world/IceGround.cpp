#include "world/IceGround.h"

#include "platform/core/Core.h"

namespace vg {

void IceGround::Reflect(ClassBuilder<IceGround>&) {}

}  // namespace vg
