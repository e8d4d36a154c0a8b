#include "player/PlayerStatus.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "enemies/EnemyAI.h"
#include "levels/hub/LevelRoom.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UIProgressBar.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCarryOver.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "player/StatusBarSize.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

constexpr float kLeastMaxHealth = 3.0f;
constexpr float kResizeDelay = 1.0f;
constexpr int kFrontHitReaction = 18;
constexpr int kFrontHitDeath = 51;
constexpr int kBackHitDeath = 28;
constexpr int kVanishState = 53;
constexpr int kCrushState = 51;
// The scenes whose vanishing death plays the second of the scene death sounds.
constexpr std::array<int, 2> kSecondVanishSoundScenes{6, 20};
constexpr float kFirstStageDeathFog = 10.0f;
const Vector3 kDeadCapsuleCenter{0.0f, 0.75f, 0.0f};

}  // namespace

void PlayerStatus::Reflect(ClassBuilder<PlayerStatus>& c) {
  c.Field("healthBar", &PlayerStatus::healthBar);
  c.Field("maxHealth", &PlayerStatus::maxHealth);
  c.Field("health", &PlayerStatus::health);
  c.Field("canTakeDamage", &PlayerStatus::canTakeDamage);
  c.Method(StatusBarSize::kResizeMethod, &PlayerStatus::ResizeHealthBar);
  c.Method("Heal", &PlayerStatus::Heal);
  RegisterInstance(c);
}

void PlayerStatus::Awake() {
  BecomeInstance();
  m_outfit = gameObject().GetComponent<PlayerOutfit>();
  m_pieces = gameObject().GetComponent<VisibilityToggle>();
  m_sounds = gameObject().GetComponent<PlayerSoundSet>();
}

void PlayerStatus::Start() {
  healthBar = HudMenuManager::instance->HealthBar();
  SaveData& record = SaveManager::current;
  if (record.maxHealth > kLeastMaxHealth) {
    maxHealth = record.maxHealth;
  } else {
    maxHealth = record.maxHealth = kLeastMaxHealth;
  }
  // A record changed outside the game may hold no health, or more than the maximum: with none left the
  // player could not be hurt any more, so either starts full.
  const bool savedHealthFits = record.health > 0.0f && record.health <= maxHealth;
  if (PlayerCarryOver::FromRecord() && savedHealthFits) {
    health = record.health;
  } else {
    health = record.health = maxHealth;
  }
  healthBar->SetValue(health / maxHealth);
  ShowHealth("set up");
  Invoke(StatusBarSize::kResizeMethod, kResizeDelay);
}

void PlayerStatus::ResizeHealthBar() {
  constexpr int kFirstSizedMaximum = 3;
  // A maximum beyond int (a record changed outside the game) converts to INT_MIN and leaves the bar.
  const int whole = Mathf::ToInt(maxHealth);
  if (whole < kFirstSizedMaximum) return;
  StatusBarSize::Apply(healthBar, whole - kFirstSizedMaximum);
}

void PlayerStatus::TakeDamage(float amount, int reactionState) {
  if (health <= 0.0f) return;
  health -= amount;
  float ratio = health / maxHealth;
  if (ratio <= 0.0f) {
    Die(0, reactionState == kFrontHitReaction ? kFrontHitDeath : kBackHitDeath);
    ratio = 0.0f;
  } else {
    m_outfit->ApplyAltOutfit();
    PlayerAnimation::instance->PlayHurt(reactionState);
    ShowHealth(fmt::format("hit for {:g}", amount));
  }
  healthBar->SetValue(ratio);
}

void PlayerStatus::Heal() {
  AudioManager& audio = *AudioManager::instance;
  const bool gains = health < maxHealth;
  if (gains) {
    health += 1.0f;
    audio.PlaySfx(ClipAt(m_sounds->restoreClips, 0));
  }
  if (health > maxHealth) health = maxHealth;
  healthBar->SetValue(health / maxHealth);
  if (gains) ShowHealth("healed");
  audio.PlaySfx(FirstClip(m_sounds->pickupClip));
}

void PlayerStatus::Die(int cause, int deathState) {
  health = 0.0f;
  healthBar->SetValue(0.0f);
  PlayerController& controller = *PlayerController::instance;
  PlayerAnimation& animation = *PlayerAnimation::instance;
  AudioManager& audio = *AudioManager::instance;
  animation.isDead = true;
  PlayerActionLogic::instance->SetActionsEnabled(false);
  controller.body->SetIsKinematic(false);
  GameFlowManager::instance->controlEnabled = false;
  DisableEnemiesOfActiveRooms();
  animation.capsule->SetCenter(kDeadCapsuleCenter);
  if (controller.isWallSliding) {
    audio.SetLoop(false, FirstClip(m_sounds->wallSlideLoopClip));
    controller.isWallSliding = false;
  }
  // Only the flags: the rope and the ledge are not let go of properly.
  controller.isOnRope = false;
  controller.isHanging = false;
  m_outfit->ApplyOutfit();
  m_sounds->StopHoldLoop();
  for (const Ref<Transform>& piece : PlayerEquipment::instance->objects) piece->gameObject().SetActive(false);
  // A vanishing player (cause 1) and the crush or countdown (3) keep the camera on the spot.
  if (cause != 1 && cause != 3 && FollowCamera::instance) FollowCamera::instance->followEnabled = false;
  ShowHealth(fmt::format("died, cause {}", cause));
  PlayDeathOfCause(cause, deathState);
  if (Boss::instance) Boss::instance->Kind2Trigger();
}

void PlayerStatus::PlayDeathOfCause(int cause, int deathState) {
  PlayerController& controller = *PlayerController::instance;
  PlayerAnimation& animation = *PlayerAnimation::instance;
  AudioManager& audio = *AudioManager::instance;
  const ClipList& deathClips = m_sounds->deathClips;
  switch (cause) {
    case 0:
      if (deathState > 0) animation.SetState(deathState);
      audio.PlaySfx(ClipAt(deathClips, 0));
      return;
    case 1: {
      controller.cachedTransform->SetParent(nullptr);
      animation.SetState(kVanishState);
      controller.body->SetIsKinematic(true);
      m_pieces->SetVisible(false);
      audio.PlaySfx(ClipAt(deathClips, 1));
      const int scene = SceneManager::GetActiveScene().buildIndex;
      if (std::ranges::find(kSecondVanishSoundScenes, scene) != kSecondVanishSoundScenes.end()) {
        audio.PlaySfx(ClipAt(m_sounds->deathSceneClips, 1));
      } else {
        audio.PlaySfx(ClipAt(m_sounds->deathSceneClips, 0));
        if (scene == GameScenes::kFirstStage) RenderSettings::SetFogEndDistance(kFirstStageDeathFog);
      }
      return;
    }
    case 2:
      // The HUD's restart routine; a scene without it does nothing here.
      HudMenuManager::instance->StartCoroutine(HudMenuManager::kRestartFromCheckpointRoutine);
      audio.PlaySfx(ClipAt(deathClips, 2));
      return;
    case 3:
      animation.SetState(kCrushState);
      audio.PlaySfx(ClipAt(deathClips, 3));
      return;
    default:
      return;
  }
}

void PlayerStatus::DisableEnemiesOfActiveRooms() {
  for (const Ref<LevelRoom>& room : GameFlowManager::instance->rooms) {
    if (!room || !room->contentRoot || !room->contentRoot->activeInHierarchy()) continue;
    for (const Ref<EnemyAI>& enemy : room->contentRoot->GetComponentsInChildren<EnemyAI>()) {
      if (enemy->bodyCollider) enemy->bodyCollider->SetEnabled(false);
    }
  }
}

void PlayerStatus::ShowHealth(std::string_view what) {
  RunTrace::Note("health", fmt::format("{:g} / {:g} ({})", health, maxHealth, what));
}

}  // namespace vg
