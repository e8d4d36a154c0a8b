#include "dialogue/PlayerAwareActor.h"

#include "enemies/EnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"

namespace vg {

namespace {

constexpr int kGroundMask = 1 << 12;
constexpr int kObstacleMask = (1 << 9) | (1 << 12);
// The spots it leaps back to: the far one first, then the near one. An obstacle closer than the
// nearest clearance leaves no room; up to the spot's reach it stops one unit short of it.
struct RetreatSpot {
  float distance;
  float reach;
};
constexpr RetreatSpot kFarSpot{.distance = 7.0f, .reach = 8.0f};
constexpr RetreatSpot kNearSpot{.distance = 3.0f, .reach = 4.0f};
constexpr float kNearestClearance = 2.0f;

bool GroundUnder(const Vector3& at) {
  return Physics::Linecast(at + Vector3(0.0f, 0.1f, 0.0f), at + Vector3(0.0f, -0.5f, 0.0f), kGroundMask);
}

bool GroundAt(const Vector3& enemy, float offset) {
  return Physics::Linecast(enemy + Vector3(offset, 0.1f, 0.0f), enemy + Vector3(offset, -1.0f, 0.0f),
                           kGroundMask);
}

}  // namespace

void PlayerAwareActor::Reflect(ClassBuilder<PlayerAwareActor>& c) {
  c.Field("wasHit", &PlayerAwareActor::wasHit);
  c.Field("enemy", &PlayerAwareActor::enemy);
  c.Field("retreatTarget", &PlayerAwareActor::retreatTarget);
  c.Method("CheckPlayer", &PlayerAwareActor::CheckPlayer);
  c.Method("Stun", &PlayerAwareActor::Stun);
}

void PlayerAwareActor::Awake() { enemy = gameObject().GetComponent<EnemyAI>(); }

bool PlayerAwareActor::CheckPlayer() {
  if (enemy->state == EnemyAI::kStateDead) return false;
  const Vector3 e = enemy->cachedTransform->position();
  const float side = PlayerController::InstanceTransform()->position().x > e.x ? -1.0f : 1.0f;
  RaycastHit obstacle;
  const bool blocked = Physics::Raycast(e + Vector3(0.0f, 1.0f, 0.0f), Vector3(side, 0.0f, 0.0f), obstacle,
                                        Physics::Infinity, kObstacleMask);
  RetreatSpot spot = kFarSpot;
  if (!GroundAt(e, side * kFarSpot.distance)) {
    if (!GroundAt(e, side * kNearSpot.distance)) return false;
    spot = kNearSpot;
  }
  const Vector3 open = e + Vector3(side * spot.distance, 0.0f, 0.0f);
  if (!blocked) {
    retreatTarget = open;
    return true;
  }
  if (obstacle.distance < kNearestClearance) return false;
  retreatTarget = obstacle.distance < spot.reach ? Vector3(obstacle.point.x - side, e.y, 0.0f) : open;
  return GroundUnder(retreatTarget);
}

void PlayerAwareActor::Stun() {
  if (enemy->state == EnemyAI::kStateDead) return;
  enemy->state = kStateLeap;
  enemy->animator->SetInteger(PlayerAnimation::kStateParameter, kLeapAnimState);
}

}  // namespace vg
