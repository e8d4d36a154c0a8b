#pragma once

namespace vg {

class Registry;

void RegisterAnimationComponents(Registry& registry);

}  // namespace vg
