#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/PlayerPrefsModule.h"

namespace vg {

// Each platform subsystem with per-frame work adds its module here.
void InstallPlatformModules(Engine& engine) { engine.AddModule(std::make_unique<PlayerPrefsModule>(engine)); }

}  // namespace vg
