#include "levels/DeliveredItem.h"

#include "platform/core/Core.h"

namespace vg {

void DeliveredItem::Reflect(ClassBuilder<DeliveredItem>& c) {
  c.Field("inTransit", &DeliveredItem::inTransit);
}

}  // namespace vg
