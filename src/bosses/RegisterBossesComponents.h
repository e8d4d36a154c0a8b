#pragma once

namespace vg {

class Registry;

void RegisterBossesComponents(Registry& registry);

}  // namespace vg
