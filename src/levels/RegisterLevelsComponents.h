#pragma once

namespace vg {

class Registry;

void RegisterLevelsComponents(Registry& registry);

}  // namespace vg
