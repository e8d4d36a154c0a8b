#pragma once

namespace vg {

class Registry;

void RegisterMenusComponents(Registry& registry);

}  // namespace vg
