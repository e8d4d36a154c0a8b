#pragma once

namespace vg {

class Registry;

// Registers every game component class with its execution order and static resets.
void RegisterGame(Registry& registry);

}  // namespace vg
