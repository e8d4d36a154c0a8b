#include "platform/core/Core.h"
#include "player/PlayerController.h"

namespace vg {

// Walls, ledges, ladders, ropes, free move and pushables come with those modes.
void PlayerController::ProbePushable() {}
void PlayerController::ProbeWall() {}
void PlayerController::StartWallSlide(bool /*onRight*/) {}
void PlayerController::UpdateLedge() {}
void PlayerController::LetGoLedge() {}
void PlayerController::UpdateLadder() {}
void PlayerController::ApplyClimbVelocity() {}
void PlayerController::LeaveRope() {}
void PlayerController::UpdateFreeMoveToggle() {}

}  // namespace vg
