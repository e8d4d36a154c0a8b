#pragma once

#include <vector>

namespace vg {
class MonoBehaviour;
}

// A plain loop of virtual Update calls, the baseline of the engine's dispatch.
void CallUpdates(const std::vector<vg::MonoBehaviour*>& components);
