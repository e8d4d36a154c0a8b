#include "levels/CheckpointSaveGate.h"

#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/SaveManager.h"

namespace vg::CheckpointSaveGate {

bool CooldownOver(float lastSaveTime) {
  return lastSaveTime == 0.0f || Time::time() - lastSaveTime >= kCooldownSeconds;
}

bool TakeCooldown(float& lastSaveTime) {
  if (!CooldownOver(lastSaveTime)) return false;
  lastSaveTime = Time::time();
  return true;
}

float VolumeBottom(const Component& volume) {
  const Ref<Collider> collider = volume.gameObject().GetComponent<Collider>();
  return collider ? collider->bounds().min().y : volume.transform().position().y;
}

Result SaveAtFloor(const Component& volume, float& lastSaveTime) {
  if (!CooldownOver(lastSaveTime)) return Result::TooSoon;
  const Vector3 position(PlayerController::instance->cachedTransform->position().x, VolumeBottom(volume),
                         0.0f);
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (!SaveManager::SaveCheckpoint(0, position, scene, GameFlowManager::instance->currentRoom, true, false)) {
    return Result::Refused;
  }
  lastSaveTime = Time::time();
  return Result::Saved;
}

}  // namespace vg::CheckpointSaveGate
