#include "PlayerAlive.h"

#include "platform/core/Core.h"
#include "player/PlayerAnimation.h"

namespace vg::app {

bool PlayerAlive() { return !PlayerAnimation::instance || !PlayerAnimation::instance->isDead; }

}  // namespace vg::app
