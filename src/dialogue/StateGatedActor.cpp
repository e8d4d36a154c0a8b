#include "dialogue/StateGatedActor.h"

#include "enemies/EnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"

namespace vg {

void StateGatedActor::Reflect(ClassBuilder<StateGatedActor>& c) {
  c.Field("animator", &StateGatedActor::animator);
  c.Field("state", &StateGatedActor::state);
  c.Method("OnProjectileHit", &StateGatedActor::OnProjectileHit);
}

StateGatedActor::StateGatedActor() : state(EnemyAI::kStateIdle) {}

void StateGatedActor::OnProjectileHit() {
  if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->SetVelocity(Vector3::zero());
  state = EnemyAI::kStateDead;
  const Ref<Collider> own = GetComponent<Collider>();
  if (const Ref<PlayerController>& player = PlayerController::instance; player && own)
    Physics::IgnoreCollision(own, player->GetComponent<Collider>());
  animator->SetInteger(PlayerAnimation::kStateParameter, kDownAnimState);
  if (own) own->SetEnabled(false);
}

}  // namespace vg
