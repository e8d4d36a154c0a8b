#include "platform/core/Engine.h"

namespace vg {

// Each platform subsystem with per-frame work adds its module here.
void InstallPlatformModules(Engine& engine) { (void)engine; }

}  // namespace vg
