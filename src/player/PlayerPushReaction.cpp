#include "player/PlayerPushReaction.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"

namespace vg {

namespace {

// The player's layer and its protective object's: the obstacle ends on either.
constexpr int kPlayerLayer = 8;
constexpr int kShieldLayer = 17;
constexpr int kShieldItem = 1;

}  // namespace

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

void PlayerPushReaction::Start() {
  cachedTransform = Ref<Transform>(&transform());
  body = gameObject().GetComponent<Rigidbody>();
  body->SetVelocity(Vector3::zero());
  moving = true;
}

void PlayerPushReaction::FixedUpdate() {
  if (moving) body->AddForce(pushDirection * pushForce);
}

void PlayerPushReaction::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(kObstacleStopTag)) gameObject().SetActive(false);
}

void PlayerPushReaction::OnCollisionEnter(const Collision& collision) {
  const Collider& other = *collision.collider();
  const int layer = other.gameObject().layer();
  if (layer == kPlayerLayer || layer == kShieldLayer) Trigger(HitsPlayer(other, cachedTransform->position()));
  if (other.gameObject().name() == kStopObjectName) moving = false;
}

// Item 1 held up stops it from the front; from behind, on a ladder or without the item it hurts.
bool PlayerPushReaction::HitsPlayer(const Collider& other, const Vector3& obstacle) {
  if (!other.CompareTag(kPlayerTag)) return false;
  const PlayerController& player = *PlayerController::instance;
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (player.isOnLadder || !equipment.itemActive || equipment.currentItemType != kShieldItem) return true;
  const float playerX = player.cachedTransform->position().x;
  return player.facingRight ? obstacle.x < playerX : obstacle.x > playerX;
}

void PlayerPushReaction::Trigger(bool hitPlayer) {
  if (hitPlayer) PlayerController::instance->ApplyHit(kHitDamage, kHitReactionState);
  if (effectPrefab) Object::Instantiate(effectPrefab, transform().position(), Quaternion::identity());
  AudioManager::instance->PlaySfx(endClip);
  gameObject().SetActive(false);
}

}  // namespace vg
