#include "platform/core/Core.h"
#include "player/PlayerController.h"

namespace vg {

// The trigger reactions come with the contact reactions.
void PlayerController::OnTriggerEnter(Collider& /*other*/) {}
void PlayerController::OnTriggerStay(Collider& /*other*/) {}
void PlayerController::OnTriggerExit(Collider& /*other*/) {}

}  // namespace vg
