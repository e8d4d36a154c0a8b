#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;
class GameObject;

// One room of a side-view level: the objects the scene flow switches on and off as the player moves
// through it, the enemies that belong to it with the patrols it hands them, and, in a boss room whose
// boss is already beaten, the two blockers it takes away.
class LevelRoom : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LevelRoom>& c);
  void Awake() override;
  void Start() override;

  Ref<GameObject> contentRoot;  // the room's contents; its enemies are found under it
  Ref<GameObject> root;         // switched by GameFlowManager::SetRoomActive
  Ref<GameObject> extras;       // switched by GameFlowManager::SetRoomExtrasActive
  Ref<GameObject> bossColliderRoot;
  // The patrols of the room's enemies 0 to 7, in the order the enemies are found; the rest get none.
  std::vector<Vector3> patrolPoints0;
  std::vector<Vector3> patrolPoints1;
  std::vector<Vector3> patrolPoints2;
  std::vector<Vector3> patrolPoints3;
  std::vector<Vector3> patrolPoints4;
  std::vector<Vector3> patrolPoints5;
  std::vector<Vector3> patrolPoints6;
  std::vector<Vector3> patrolPoints7;
  // Found once as the room wakes; enemies added later are not the room's to switch.
  std::vector<Ref<EnemyAI>> enemies;

  static constexpr int kPatrolLists = 8;
  // The blocking colliders under bossColliderRoot that a beaten boss's room takes away, by object name.
  static constexpr std::array<std::string_view, 2> kBossBlockerNames{"BossGateLeft", "BossGateRight"};
  // Enemies this close to the player stay off when their room comes on just after the level loads, so
  // that none appears on top of the player.
  static constexpr float kNearPlayerDistance = 10.0f;
  static constexpr float kLoadGraceSeconds = 5.0f;

  // Hides the room's enemies, or shows each one (back at its spawn) unless the level has only just
  // loaded and it stands near the player. Only while the scene flow lets rooms control their contents.
  void SetContentsActive(bool active);

 private:
  void AssignPatrolPoints();
  const std::vector<Vector3>* PatrolList(int enemy) const;
  // Whether this is a boss arena whose boss stage the record holds as cleared.
  static bool InClearedBossRoom();
  void RemoveBossBlockers();
};

}  // namespace vg
