#include "player/FloatingBubble.h"

#include "platform/core/Core.h"

namespace vg {

void FloatingBubble::Reflect(ClassBuilder<FloatingBubble>& c) { c.Method("Pop", &FloatingBubble::Pop); }

void FloatingBubble::Pop() {}

}  // namespace vg
