#include "rendering/GpuGrassManager.h"

#include "platform/core/Core.h"

namespace vg {

void GpuGrassManager::Reflect(ClassBuilder<GpuGrassManager>& c) {
  c.Field("detailEnabled", &GpuGrassManager::detailEnabled);
}

}  // namespace vg
