#include "camera/CameraSnap.h"

#include "camera/FollowCamera.h"
#include "camera/SnapSequence.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"

namespace vg {
namespace {

Ref<SnapSequence> Sequence() { return Object::FindObjectOfType<SnapSequence>(); }

}  // namespace

void CameraSnap::Reflect(ClassBuilder<CameraSnap>&) {}

void CameraSnap::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  FollowCamera::instance->SetEnabled(false);
  Camera::main()->transform().SetPosition(kParkedPosition);
  const Ref<SnapSequence> sequence = Sequence();
  AudioManager::instance->PlaySfx(sequence->SnapClip());
  sequence->StartSequence(0, 1);
}

void CameraSnap::OnTriggerExit(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  Camera::main()->transform().SetPosition(PlayerController::instance->cachedTransform->position() +
                                          kReturnOffset);
  FollowCamera::instance->SetEnabled(true);
  Sequence()->StartSequence(0, 0);
}

}  // namespace vg
