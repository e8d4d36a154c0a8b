#pragma once

#include <functional>
#include <string>

#include "enemies/EnemyAI.h"
#include "enemies/EnemyHitReaction.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerProjectile.h"
#include "services/GameTags.h"
#include "services/SoundSet.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {

// The player in play with its primary attack volume, and struck objects made on demand.
class AttackTest : public PlayerTest {
 protected:
  PlayerRig Arm(const PlayerRigOptions& options = {}, const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRig rig = EnterInPlay(options, [&](PlayerRig& built) {
      volume = AddVolume(built, PlayerProjectile::kPrimaryVolumeName);
      if (extra) extra(built);
    });
    rig.controller->surfaceContact = true;
    rig.toggle->indices = {0, 1};
    return rig;
  }

  static Ref<PlayerProjectile> AddVolume(PlayerRig& rig, const char* name) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetParent(&rig.player->transform(), false);
    object->AddComponent<BoxCollider>()->SetIsTrigger(true);
    const Ref<PlayerProjectile> added = object->AddComponent<PlayerProjectile>();
    added->owner = &rig.player->transform();
    added->effectSpawnPoint = &object->transform();
    return added;
  }

  // A swing under way with its window open, the animation in the primary volume's state.
  static void Swing(const PlayerRig& rig, int animState = 20) {
    rig.actions->isAttacking = true;
    rig.actions->hitWindowOpen = true;
    rig.animator->SetInteger(PlayerAnimation::kStateParameter, animState);
  }

  struct Enemy {
    Ref<GameObject> object;
    Ref<EnemyAI> ai;
    Ref<EnemyHitReaction> hits;
  };

  // An enemy 2 units right of the player facing it, with a kinematic body, its animator, one attack
  // clip and its hit points; `extra` adds its type component. Its start runs in the frame after.
  Enemy MakeEnemy(int kind, int hitPoints, const std::function<void(GameObject&)>& extra = {}) {
    Enemy enemy;
    enemy.object = GameObject::Create("Enemy");
    enemy.object->SetTag(std::string(kEnemyTag));
    enemy.object->SetLayer(PlayerProjectile::kEnemyLayer);
    enemy.object->transform().SetPosition(Vector3(2.0f, 0.5f, 0.0f));
    enemy.object->transform().SetRotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    enemy.object->AddComponent<BoxCollider>();
    enemy.object->AddComponent<Rigidbody>()->SetIsKinematic(true);
    const Ref<Animator> animator = PlayerRig::AddStateAnimator(enemy.object);
    enemy.object->AddComponent<SoundSet>()->clip01 = {AudioClip::Create("enemy attack", 1.0f)};
    enemy.ai = enemy.object->AddComponent<EnemyAI>();
    enemy.ai->animator = animator;
    enemy.ai->kind = kind;
    enemy.hits = enemy.object->AddComponent<EnemyHitReaction>();
    enemy.hits->hitPoints = hitPoints;
    if (extra) extra(*enemy.object);
    Frame(kStep);
    return enemy;
  }

  // The collider a contact reports for the object.
  static Collider& ColliderOf(const Ref<GameObject>& object) { return *object->GetComponent<Collider>(); }

  Ref<PlayerProjectile> volume;
};

}  // namespace vg::test
