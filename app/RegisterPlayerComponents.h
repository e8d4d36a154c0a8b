#pragma once

namespace vg {
class Registry;
}

namespace vg::player {

// The player's own scaffolding components that the bundled scenes use.
void RegisterPlayerComponents(Registry& registry);

}  // namespace vg::player
