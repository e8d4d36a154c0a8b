#pragma once

namespace vg {
class Registry;
}

namespace vg::motor {

// Registers the character-motor kit's components.
void RegisterMotorComponents(Registry& registry);

}  // namespace vg::motor
