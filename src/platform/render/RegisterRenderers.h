#pragma once

namespace vg {

class Registry;

// The renderer components, mesh filter, projector, mesh-combine component and render asset classes.
void RegisterRendererComponents(Registry& registry);

}  // namespace vg
