#pragma once

namespace vg {

class Registry;

void RegisterDialogueComponents(Registry& registry);

}  // namespace vg
