#pragma once

#include "platform/core/Bounds.h"

namespace vg {

class Transform;

// The world-space box around local bounds carried by a transform.
Bounds WorldBounds(const Transform& transform, const Bounds& local);

}  // namespace vg
