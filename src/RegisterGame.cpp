#include "RegisterGame.h"

#include "platform/core/Registry.h"

namespace vg {

// Each subsystem folder adds its Register<Folder>Components(registry) call here.
void RegisterGame(Registry& registry) { (void)registry; }

}  // namespace vg
