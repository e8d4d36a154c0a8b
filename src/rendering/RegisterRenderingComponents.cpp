#include "rendering/RegisterRenderingComponents.h"

#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "rendering/GpuGrassManager.h"
#include "rendering/WeaponTrail.h"

namespace vg {

void RegisterRenderingComponents(Registry& registry) {
  registry.Register<GpuGrassManager>("GpuGrassManager");
  registry.Register<WeaponTrail>("WeaponTrail");
}

}  // namespace vg
