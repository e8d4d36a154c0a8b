#pragma once

namespace vg {

class Registry;

void RegisterServicesComponents(Registry& registry);

}  // namespace vg
