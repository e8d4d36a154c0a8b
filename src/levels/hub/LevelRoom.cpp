#include "levels/hub/LevelRoom.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "bosses/Boss.h"
#include "enemies/EnemyAI.h"
#include "levels/hub/HubSaveFlags.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

// The boss whose arena keeps its blockers even once beaten.
constexpr int kBlockersStayBossKind = 5;
// The one scene whose enemies come on beside the player even just after it loads.
constexpr int kNoLoadGraceScene = 25;

int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

}  // namespace

void LevelRoom::Reflect(ClassBuilder<LevelRoom>& c) {
  c.Field("contentRoot", &LevelRoom::contentRoot);
  c.Field("root", &LevelRoom::root);
  c.Field("extras", &LevelRoom::extras);
  c.Field("bossColliderRoot", &LevelRoom::bossColliderRoot);
  c.Field("patrolPoints0", &LevelRoom::patrolPoints0);
  c.Field("patrolPoints1", &LevelRoom::patrolPoints1);
  c.Field("patrolPoints2", &LevelRoom::patrolPoints2);
  c.Field("patrolPoints3", &LevelRoom::patrolPoints3);
  c.Field("patrolPoints4", &LevelRoom::patrolPoints4);
  c.Field("patrolPoints5", &LevelRoom::patrolPoints5);
  c.Field("patrolPoints6", &LevelRoom::patrolPoints6);
  c.Field("patrolPoints7", &LevelRoom::patrolPoints7);
  c.Field("enemies", &LevelRoom::enemies);
}

void LevelRoom::Awake() {
  if (contentRoot) enemies = contentRoot->GetComponentsInChildren<EnemyAI>();
  AssignPatrolPoints();
}

const std::vector<Vector3>* LevelRoom::PatrolList(int enemy) const {
  const std::array<const std::vector<Vector3>*, kPatrolLists> lists{
      &patrolPoints0, &patrolPoints1, &patrolPoints2, &patrolPoints3,
      &patrolPoints4, &patrolPoints5, &patrolPoints6, &patrolPoints7};
  return enemy >= 0 && enemy < kPatrolLists ? lists[static_cast<std::size_t>(enemy)] : nullptr;
}

void LevelRoom::AssignPatrolPoints() {
  if (!contentRoot) return;
  for (int i = 0; i < static_cast<int>(enemies.size()); ++i) {
    const Ref<EnemyAI>& enemy = enemies[static_cast<std::size_t>(i)];
    if (!enemy || enemy->keepsOwnPatrol) continue;
    // A copy: an enemy that changes its patrol leaves the room's as the scene set it.
    const std::vector<Vector3>* list = PatrolList(i);
    enemy->waypoints = list ? *list : std::vector<Vector3>{};
  }
}

void LevelRoom::SetContentsActive(bool active) {
  if (!GameFlowManager::instance->roomsControlContents || !contentRoot) return;
  const bool justLoaded =
      Time::timeSinceLevelLoad() < kLoadGraceSeconds && ActiveScene() != kNoLoadGraceScene;
  const Ref<Transform> player = PlayerController::InstanceTransform();
  for (const Ref<EnemyAI>& enemy : enemies) {
    if (!enemy || !enemy->cachedGameObject) continue;
    GameObject& body = *enemy->cachedGameObject;
    if (!active) {
      body.SetActive(false);
      continue;
    }
    const bool nearPlayer =
        player && Vector3::Distance(enemy->transform().position(), player->position()) <= kNearPlayerDistance;
    if (justLoaded && nearPlayer) {
      body.SetActive(false);
      continue;
    }
    body.SetActive(true);
    enemy->ResetToSpawn();
  }
}

void LevelRoom::Start() {
  if (!Boss::instance || Boss::instance->kind == kBlockersStayBossKind) return;
  if (InClearedBossRoom()) RemoveBossBlockers();
}

bool LevelRoom::InClearedBossRoom() {
  const int scene = ActiveScene();
  const auto* arena =
      std::find(std::begin(GameScenes::kBossArenas), std::end(GameScenes::kBossArenas), scene);
  if (arena == std::end(GameScenes::kBossArenas)) return false;
  return HubSaveFlags::BossStageCleared(SaveManager::current,
                                        static_cast<int>(arena - std::begin(GameScenes::kBossArenas)));
}

void LevelRoom::RemoveBossBlockers() {
  if (!bossColliderRoot) return;
  for (const Ref<Collider>& collider : bossColliderRoot->GetComponentsInChildren<Collider>()) {
    const std::string& name = collider->gameObject().name();
    if (std::find(kBossBlockerNames.begin(), kBossBlockerNames.end(), name) != kBossBlockerNames.end()) {
      collider->SetEnabled(false);
    }
  }
}

}  // namespace vg
