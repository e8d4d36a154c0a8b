#pragma once

namespace vg {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

}  // namespace vg
