#pragma once

namespace vg {

class Registry;

void RegisterCameraComponents(Registry& registry);

}  // namespace vg
