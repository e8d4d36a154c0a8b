#include "levels/hub/CollectiblePickup.h"

#include <optional>

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "levels/PickupNames.h"
#include "levels/StageSaveFlags.h"
#include "levels/StageTransition.h"
#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/LevelDirector.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kRewardChild = 1;
// The item type whose use, while held, keeps the player from taking a pickup.
constexpr int kHeldUseItem = 4;

int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

// The title, the hub and the opening take a pickup the hub's way.
bool HubWay(int scene) { return scene <= GameScenes::kOpening; }

// Hurt or dead, the player takes nothing.
bool PlayerUnfit() {
  const Ref<PlayerController>& controller = PlayerController::instance;
  const Ref<PlayerStatus>& status = PlayerStatus::instance;
  return !controller || !status || controller->isHurt || status->health <= 0.0f;
}

// Busy with the homing projectile out, or using the held-use item.
bool PlayerBusy() {
  const Ref<PlayerEquipment>& equipment = PlayerEquipment::instance;
  const Ref<PlayerActionLogic>& actions = PlayerActionLogic::instance;
  if (!equipment) return false;
  if (equipment->attachedHazard) return true;
  return equipment->InUse(kHeldUseItem) && actions && actions->holdingItemUse;
}

}  // namespace

void CollectiblePickup::Reflect(ClassBuilder<CollectiblePickup>& c) {
  c.Field("item", &CollectiblePickup::item);
  c.Field("collected", &CollectiblePickup::collected);
  c.Coroutine("OnTriggerEnterRoutine", &CollectiblePickup::TriggerEnterRoutine);
  c.Coroutine(kCollectRoutine, &CollectiblePickup::CollectRoutine);
  c.Method("MarkCollected", &CollectiblePickup::MarkCollected);
  c.Method("ReleaseItem", &CollectiblePickup::ReleaseItem);
}

void CollectiblePickup::Awake() {
  if (transform().childCount() == 0) {
    Debug::LogError(
        fmt::format("CollectiblePickup: {} has no item (child 0) to hand over", gameObject().name()), this);
    return;
  }
  item = transform().GetChild(0);
}

// Hub pickups are hidden by the director.
void CollectiblePickup::Start() {
  if (HubWay(ActiveScene()) || !IsCollected()) return;
  RunTrace::Note("pickup", fmt::format("{} already collected", gameObject().name()));
  gameObject().SetActive(false);
}

bool* CollectiblePickup::SideFlag() const {
  const std::optional<int> stage = StageSaveFlags::SideStageIndex(ActiveScene());
  const std::optional<int> n = PickupNames::Number(gameObject().name());
  if (!stage || !n) return nullptr;
  return &StageSaveFlags::StagePickupTaken(SaveManager::current,
                                           StageSaveFlags::kPickupsPerSideStage * *stage + *n - 1);
}

bool CollectiblePickup::IsCollected() const {
  const bool* flag = SideFlag();
  return flag != nullptr && *flag;
}

void CollectiblePickup::MarkCollected() {
  if (bool* flag = SideFlag()) *flag = true;
}

void CollectiblePickup::ReleaseItem() {
  if (!collected || !item) return;
  if (item->parent()) item->SetParent({});
  item->gameObject().SetActive(false);
}

Coroutine CollectiblePickup::TriggerEnterRoutine(Ref<Collider> other) {
  if (Time::timeSinceLevelLoad() <= kSettleSeconds || !other || !other->gameObject().CompareTag(kPlayerTag))
    co_return;
  if (HubWay(ActiveScene())) {
    CollectInHub();
    co_return;
  }
  if (PlayerUnfit()) co_return;
  co_await WaitForSeconds{kRecheckSeconds};
  if (PlayerUnfit() || PlayerBusy()) co_return;
  StartCoroutine(kCollectRoutine);
}

void CollectiblePickup::CollectInHub() {
  const Ref<LevelDirector>& director = LevelDirector::instance;
  if (!director) {
    Debug::LogError(
        fmt::format("CollectiblePickup: {} is in a hub without its director; not taken", gameObject().name()),
        this);
    return;
  }
  const int stage = director->stage;
  if (transform().childCount() > kRewardChild) {
    const Ref<Transform> reward = transform().GetChild(kRewardChild);
    reward->gameObject().SetActive(true);
    reward->SetParent({});
  } else {
    Debug::LogError(
        fmt::format("CollectiblePickup: {} has no reward (child 1) to leave", gameObject().name()), this);
  }
  // A name that is none of the hub's four sets no flag: the pickup comes back with the next visit.
  SaveData& save = SaveManager::current;
  const std::optional<int> k = PickupNames::HubSlot(gameObject().name());
  if (k && LevelDirector::IsStage(stage))
    HubSaveFlags::PickupTaken(save, LevelDirector::kPickupsPerStage * stage + *k) = true;
  RunTrace::Note("pickup", fmt::format("{} collected in hub stage {}", gameObject().name(), stage));
  SaveManager::SaveCheckpoint(0, Vector3(save.checkpointX, save.checkpointY, save.checkpointZ),
                              GameScenes::kHub, stage, true, false);
  if (const Ref<StageTransition>& clear = StageTransition::instance) {
    clear->CompleteStage(GameScenes::kHub);
  } else {
    Debug::LogError("CollectiblePickup: no StageTransition to count the hub stage's clear", this);
  }
  gameObject().SetActive(false);
}

Coroutine CollectiblePickup::CollectRoutine() {
  // Kept as handles: the sequence outlives this frame.
  const Ref<PlayerController> controller = PlayerController::instance;
  controller->EndInteraction();
  collected = true;
  MarkCollected();
  RunTrace::Note("pickup", fmt::format("{} collected", gameObject().name()));
  GameFlowManager::instance->controlEnabled = false;
  const Ref<Transform> player = controller->cachedTransform;
  const Vector3 start = player->position();
  const Vector3 at = transform().position();
  const Vector3 beside(start.x > at.x ? kBesideDistance : -kBesideDistance, 0.0f, 0.0f);
  const Vector3 target = at + beside;
  controller->body->SetVelocity(Vector3::zero());
  for (float t = 0.0f; t < kSlideSeconds; t += Time::deltaTime()) {
    player->SetPosition(Vector3::Lerp(start, target, t / kSlideSeconds));
    co_await NextFrame{};
  }
  player->SetPosition(target);
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  actions.heldObject = item;
  actions.isHoldingObject = true;
  FollowCamera& camera = *FollowCamera::instance;
  camera.distance = kCameraDistance;
  camera.baseHeightOffset = kCameraHeight;
  camera.lookUp = false;
  camera.lookDown = false;
  PlayerAnimation::instance->SetState(kPresentState);
}

}  // namespace vg
