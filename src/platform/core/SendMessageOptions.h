#pragma once

namespace vg {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace vg
