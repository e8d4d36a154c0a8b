#include "platform/core/Core.h"
#include "player/PlayerController.h"

namespace vg {

// The collision reactions come with the contact reactions.
void PlayerController::OnCollisionEnter(const Collision& /*collision*/) {}
void PlayerController::OnCollisionStay(const Collision& /*collision*/) {}
void PlayerController::OnCollisionExit(const Collision& /*collision*/) {}
void PlayerController::SlideOffEdge(const Collider& /*k*/) {}

}  // namespace vg
