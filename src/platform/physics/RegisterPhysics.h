#pragma once

namespace vg {

class Registry;

// Registers the physics components and assets, and the reset of the engine-wide physics settings.
void RegisterPhysicsComponents(Registry& registry);

}  // namespace vg
