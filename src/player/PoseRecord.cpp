#include "player/PoseRecord.h"

#include "platform/core/Core.h"

namespace vg {

void PoseRecord::Reflect(ClassBuilder<PoseRecord>& c) {
  c.Field("position", &PoseRecord::position);
  c.Field("weight", &PoseRecord::weight);
  c.Field("value", &PoseRecord::value);
  c.Field("count", &PoseRecord::count);
}

}  // namespace vg
