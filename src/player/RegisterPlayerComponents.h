#pragma once

namespace vg {

class Registry;

void RegisterPlayerComponents(Registry& registry);

}  // namespace vg
