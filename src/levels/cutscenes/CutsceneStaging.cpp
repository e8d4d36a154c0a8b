#include "levels/cutscenes/CutsceneStaging.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "player/PlayerAnimation.h"
#include "services/ScreenFadeOverlay.h"

namespace vg {

void PlaceMainCamera(const Vector3& position, const Vector3& euler) {
  Camera::main()->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
}

void SetAnimState(Animator& animator, int state) {
  animator.SetInteger(PlayerAnimation::kStateParameter, state);
}

void SetAnimState(const GameObject& carrier, int state) {
  SetAnimState(*carrier.GetComponent<Animator>(), state);
}

void FadeScreen(const Color& to, float seconds) {
  Camera::main()->GetComponent<ScreenFadeOverlay>()->FadeTo(to, seconds);
}

}  // namespace vg
