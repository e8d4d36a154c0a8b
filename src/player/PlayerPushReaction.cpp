#include "player/PlayerPushReaction.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

void PlayerPushReaction::Reflect(ClassBuilder<PlayerPushReaction>& c) {
  c.Field("cachedTransform", &PlayerPushReaction::cachedTransform);
  c.Field("pushDirection", &PlayerPushReaction::pushDirection);
  c.Field("pushForce", &PlayerPushReaction::pushForce);
  c.Field("effectPrefab", &PlayerPushReaction::effectPrefab);
  c.Field("endClip", &PlayerPushReaction::endClip);
  c.Field("moving", &PlayerPushReaction::moving);
  c.Field("body", &PlayerPushReaction::body);
  c.Method("Trigger", &PlayerPushReaction::Trigger);
}

void PlayerPushReaction::Start() {}
void PlayerPushReaction::FixedUpdate() {}
void PlayerPushReaction::OnTriggerEnter(Collider& /*other*/) {}
void PlayerPushReaction::OnCollisionEnter(const Collision& /*collision*/) {}
void PlayerPushReaction::Trigger(bool /*hitPlayer*/) {}
bool PlayerPushReaction::HitsPlayer(const Collider& /*other*/, const Vector3& /*obstacle*/) { return false; }

}  // namespace vg
