#include "world/PushableNoFreeze.h"

#include "platform/core/Core.h"

namespace vg {

void PushableNoFreeze::Reflect(ClassBuilder<PushableNoFreeze>&) {}

}  // namespace vg
