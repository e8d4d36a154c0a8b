#include "camera/CameraSnap.h"

#include "camera/FollowCamera.h"
#include "levels/ParentSwapSequence.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"

namespace vg {

void CameraSnap::Reflect(ClassBuilder<CameraSnap>&) {}

void CameraSnap::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  FollowCamera::instance->SetEnabled(false);
  Camera::main()->transform().SetPosition(kParkedPosition);
  ParentSwapSequence& sequence = *ParentSwapSequence::instance;
  AudioManager::instance->PlaySfx(ClipAt(sequence.clips, ParentSwapSequence::kSnapClip));
  sequence.StartSequence(0, 1);
}

void CameraSnap::OnTriggerExit(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  Camera::main()->transform().SetPosition(PlayerController::instance->cachedTransform->position() +
                                          kReturnOffset);
  FollowCamera::instance->SetEnabled(true);
  ParentSwapSequence::instance->StartSequence(0, 0);
}

}  // namespace vg
