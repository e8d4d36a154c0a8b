#pragma once

namespace vg {

class Registry;

void RegisterEnemiesComponents(Registry& registry);

}  // namespace vg
