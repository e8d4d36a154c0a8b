#include "player/PlayerAnimation.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "services/GameScenes.h"

namespace vg {

void PlayerAnimation::Reflect(ClassBuilder<PlayerAnimation>& c) {
  using P = PlayerAnimation;
  c.Field("isDead", &P::isDead);
  c.Field("animator", &P::animator);
  c.Field("capsule", &P::capsule);
  c.Field("capsuleLift", &P::capsuleLift);
  c.Field("attackCombo", &P::attackCombo);
  c.Field("bossScene", &P::bossScene);
  c.Field("slideVariant", &P::slideVariant);
  c.Field("frontHurtState", &P::frontHurtState);
  c.Field("backHurtState", &P::backHurtState);
  RegisterInstance(c);
}

void PlayerAnimation::Awake() {
  BecomeInstance();
  // A player built without its model keeps the animator it was given.
  if (transform().childCount() > 0) {
    if (const Ref<Animator> model = transform().GetChild(0)->GetComponent<Animator>()) animator = model;
  }
  capsule = GetComponent<CapsuleCollider>();
  const int scene = SceneManager::GetActiveScene().buildIndex;
  bossScene = std::ranges::find(GameScenes::kBossArenas, scene) != std::end(GameScenes::kBossArenas);
}

void PlayerAnimation::SetState(int state) { animator->SetInteger(kStateParameter, state); }

void PlayerAnimation::ReturnToIdle() {
  if (animator) animator->SetInteger(kStateParameter, 0);
}

void PlayerAnimation::PlayHurt(int /*reactionState*/) {}

void PlayerAnimation::PlayJump(bool /*withVoice*/, int /*item2State*/) {}
void PlayerAnimation::PlayWallJump() {}
void PlayerAnimation::PlayCrouch() {}
void PlayerAnimation::PlayStand() {}
void PlayerAnimation::PlayFall() {}
void PlayerAnimation::PlayLand() {}
void PlayerAnimation::PlayFrozen() {}

}  // namespace vg
