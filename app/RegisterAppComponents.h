#pragma once

namespace vg {
class Registry;
}

namespace vg::app {

// The engine player's own stand-in components that the bundled scenes use.
void RegisterAppComponents(Registry& registry);

}  // namespace vg::app
