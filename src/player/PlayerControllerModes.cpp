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
void PlayerController::EnableLedgeCollider() {}
bool PlayerController::IsHighAboveGround() const { return false; }
void PlayerController::ClearZoneFlags() {}
void PlayerController::MoveFree() {}
void PlayerController::ReadFreeMoveX() {}
void PlayerController::ReadFreeMoveY() {}
Coroutine PlayerController::PlayerControllerRoutineC(int /*mode*/) { co_return; }

}  // namespace vg
