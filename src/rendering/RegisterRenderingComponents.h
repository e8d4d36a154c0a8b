#pragma once

namespace vg {

class Registry;

void RegisterRenderingComponents(Registry& registry);

}  // namespace vg
