#pragma once

#include <string>
#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Boss;
class Collider;
class EnemyAI;
class EnemyHitReaction;
class GameObject;
class PlayerSoundSet;
class Transform;

// The player's attack hit volume: a trigger beside the player that is flat outside attacks, grows once
// the animation reaches its attack state, and decides what a touched collider suffers while the swing's
// hit window is open. The player carries one per kind of attack, told apart by their object names.
class PlayerProjectile : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerProjectile>& c);
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  // The volume names: the secondary acts in animation state 19, the primary in 20, 21 and 11.
  static constexpr char kPrimaryVolumeName[] = "AttackVolume";
  static constexpr char kSecondaryVolumeName[] = "AttackVolumeB";
  // Tags and object names the volume recognises; the scenes' props bear them.
  static constexpr std::string_view kAttackRelayTag = "AttackRelay";
  static constexpr std::string_view kBubbleName = "BubbleCollider";
  static constexpr std::string_view kThrowableName = "BossThrowable";
  static constexpr std::string_view kReboundName = "ReboundObject";
  static constexpr std::string_view kHurtingName = "HurtingObject";
  // The routine the kind-1 hazard strike starts on this volume.
  static constexpr char kHitRoutine[] = "HitRoutine";
  // The enemies' layer, kept apart from the player's after a kind-1 hazard strike.
  static constexpr int kEnemyLayer = 9;
  static constexpr float kStruckIgnoreSeconds = 0.5f;
  static constexpr float kLayersApartSeconds = 1.0f;  // after the struck collider is back

  Ref<Transform> owner;             // setting: the player transform it follows
  Ref<Transform> cachedTransform;   // start: its own
  Ref<GameObject> hitEffectPrefab;  // setting: spawned at every damaging hit on an enemy or boss
  Ref<Transform> effectSpawnPoint;  // setting: where that effect spawns
  std::string objectName;           // start: its own object's name
  std::string secondaryVolumeName = kSecondaryVolumeName;
  std::string primaryVolumeName = kPrimaryVolumeName;

  // Whether the player's animation is in this volume's attack state.
  bool IsInAttackState() const;
  // What a touched collider suffers.
  void OnContact(Collider& other);
  // Layers 8 and 9 kept apart for 1.5 s, and the struck collider ignored for the first 0.5 s.
  Coroutine HitRoutine(Ref<Object> struck);

  // Hit routines running on any volume; layers 8 and 9 come back together when the last one ends.
  static int RunningHitRoutines() { return runningHitRoutines; }

 private:
  // The hit window is open: attacking, not hurt, the window not yet spent.
  static bool WindowOpen();
  static void CloseWindow();
  // The stages of the contact handler; a stage that returns true ends the handling.
  bool EnemyStage(GameObject& struck);
  // The enemy's reaction by its kind; true when the handling ends.
  bool EnemyKindStage(GameObject& struck, EnemyAI& enemy);
  bool BossStage(Boss& struckBoss);
  void ArenaStage(Collider& other);
  void RelayStage(GameObject& struck);
  // The weapon's damage on the enemy's hit points or the boss, then the hit effect.
  void DealWeaponDamage(EnemyHitReaction* enemy, Boss* boss) const;
  void SpawnHitEffect() const;

  static inline int runningHitRoutines = 0;
};

}  // namespace vg
