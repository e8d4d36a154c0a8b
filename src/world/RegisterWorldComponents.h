#pragma once

namespace vg {

class Registry;

void RegisterWorldComponents(Registry& registry);

}  // namespace vg
