// The equipment's items: selection with its effects and icon, the light, the item-1 object and item 4's
// effect, the boost, the thrown objects, the hand-over of a new item and the low-health bonus.

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "levels/SceneLightingManager.h"
#include "platform/core/Core.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UISprite.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"
#include "services/AchievementIds.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// The HUD atlas's sprite of each item.
constexpr std::array<std::string_view, PlayerEquipment::kNoItem> kItemIcons{
    "ItemStones", "ItemShield", "ItemBoots", "ItemLantern", "ItemAura"};
constexpr float kNormalJump = 9.0f;
constexpr float kSelectionDelay = 1.0f;  // no effect or sound in the level's first second
constexpr int kReachState = 43;
constexpr float kThrowImpulse = 10.0f;
constexpr float kBonusSeconds = 10.0f;
constexpr float kBonusHealthShare = 0.5f;
constexpr int kBonusChances = 5;
constexpr int kBonusDraw = 3;
const Vector3 kAbovePlayer{0.0f, 1.0f, 0.0f};
const Vector3 kReceivedItemLift{0.0f, 0.1f, 0.0f};

// The scenes where an item is handed over: the owned flag it sets and the achievement it unlocks.
struct HandOver {
  int scene;
  bool SaveData::*owned;
  std::string_view achievement;  // empty: none
};
constexpr std::array<HandOver, 4> kHandOvers{{
    {.scene = 5, .owned = &SaveData::ownsEquipment1, .achievement = {}},
    {.scene = 7, .owned = &SaveData::ownsEquipment2, .achievement = {}},
    {.scene = 9, .owned = &SaveData::ownsEquipment3, .achievement = kAchievementIds[9]},
    {.scene = 11, .owned = &SaveData::ownsEquipment4, .achievement = kAchievementIds[10]},
}};

// Where a thrown object starts beside the player: lower on the ground, higher and closer in the air.
Vector3 ThrowOffset(bool facingRight, bool grounded) {
  const float side = facingRight ? 1.0f : -1.0f;
  return grounded ? Vector3(side * 1.0f, 0.8f, 0.0f) : Vector3(side * 0.8f, 1.5f, 0.0f);
}

}  // namespace

void PlayerEquipment::SelectItem(int type) {
  // A call by name may pass any number; only the five items are selectable.
  if (type < 0 || type >= kNoItem) {
    Debug::LogWarning(fmt::format("PlayerEquipment.SelectItem: {} is no item (0 to 4)", type), this);
    return;
  }
  PutAway(currentItemType, type);
  if (Time::timeSinceLevelLoad() > kSelectionDelay) ShowSelection(type);
  currentItemType = type;
  if (type == 2) itemActive = true;
  const std::string_view icon = kItemIcons[static_cast<std::size_t>(type)];
  itemIcon->SetSpriteName(icon);
  RunTrace::Note("item", fmt::format("{} ({})", type, icon));
}

void PlayerEquipment::PutAway(int current, int type) {
  if (current == type) return;
  switch (current) {
    case 1:
      // Item 2 takes over the in-use flag.
      if (type != 2) itemActive = false;
      SetItem1Visible(false);
      PlayerController::instance->ShiftCapsuleCenterX(0.0f);
      return;
    case 2:
      PlayerController::instance->jumpVelocity = kNormalJump;
      itemActive = false;
      return;
    case 3:
      if (!itemActive) return;
      SetLightActive(false);
      itemActive = false;
      return;
    case 4:
      if (!itemActive) return;
      SetItem4Active(false);  // also ends the use
      return;
    default:
      return;
  }
}

void PlayerEquipment::ShowSelection(int type) {
  const Vector3 at = transform().position();
  const PlayerSoundSet& sounds = *m_sounds;
  AudioManager& audio = *AudioManager::instance;
  switch (type) {
    case 0:
      Piece(12)->SetPosition(at - Vector3(0.0f, 0.5f, 1.0f));
      Show(12);
      audio.PlaySfx(FirstClip(sounds.itemSelectClip0));
      return;
    case 1:
      Piece(13)->SetPosition(at);
      Show(13);
      PlayParticlesUnder(13);
      audio.PlaySfx(FirstClip(sounds.itemSelectClip1));
      return;
    case 2:
      Piece(3)->SetPosition(effectAnchor->position());
      Show(3);
      PlayParticlesUnder(3);
      audio.PlaySfx(FirstClip(sounds.itemSelectClip2));
      return;
    case 3:
      Show(14);
      PlayParticlesUnder(14);
      audio.PlaySfx(FirstClip(sounds.itemSelectClip3));
      return;
    case 4:
      Piece(11)->SetPosition(effectAnchor->position() + kAbovePlayer);
      Show(11);
      PlayParticlesUnder(11);
      audio.PlaySfx(FirstClip(sounds.itemSelectClip4));
      return;
    default:
      return;
  }
}

void PlayerEquipment::Show(int index) const {
  GameObject& object = Piece(index)->gameObject();
  if (!object.activeSelf()) object.SetActive(true);
}

// Playing a system plays the systems under it too.
void PlayerEquipment::PlayParticlesUnder(int index) const {
  for (const Ref<ParticleSystem>& particles : Piece(index)->GetComponentsInChildren<ParticleSystem>()) {
    particles->Play();
  }
}

void PlayerEquipment::SetLightActive(bool on) {
  const Ref<SceneLightingManager> lighting = SceneLightingManager::instance;
  if (!lighting) return;
  lighting->StopCoroutine(SceneLightingManager::kRedLightTransition);
  lighting->StartCoroutine(SceneLightingManager::kRedLightTransition, Value(on));
  lightActive = on;
  if (on) {
    AudioManager::instance->PlaySfx(FirstClip(m_sounds->itemSelectClip1));
  } else {
    itemActive = false;
  }
}

void PlayerEquipment::SetItem1Visible(bool show) {
  Piece(kItem1Object)->gameObject().SetActive(show);
  if (!show) AudioManager::instance->SetLoop(false, FirstClip(m_sounds->itemLoopClip));
}

void PlayerEquipment::SetItem4Active(bool on) {
  item4Active = on;
  Piece(kItem4Effect)->gameObject().SetActive(on);
  if (on) {
    AudioManager::instance->PlaySfx(FirstClip(m_sounds->itemSelectClip4));
  } else {
    m_sounds->StopHoldLoop();
    itemActive = false;
  }
}

void PlayerEquipment::PlayBoostEffect() {
  const Ref<Transform> effect = Piece(kBoostEffect);
  effect->SetPosition(effectAnchor->position());
  effect->SetParent(effectAnchor);
  Show(kBoostEffect);
  if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  AudioManager::instance->PlaySfx(FirstClip(m_sounds->itemEffectClip));
}

void PlayerEquipment::ResetAirUse() {
  airUseSpent = false;
  if (itemActive && SaveManager::current.equipmentCount > 0 && currentItemType == 0) itemActive = false;
}

void PlayerEquipment::ThrowProjectile() {
  for (const Ref<Transform>& thrown : projectilePool) {
    if (thrown->gameObject().activeSelf()) continue;
    const PlayerController& controller = *PlayerController::instance;
    useFinished = false;
    const Ref<Rigidbody> body = thrown->GetComponent<Rigidbody>();
    body->SetVelocity(Vector3::zero());
    thrown->gameObject().SetActive(true);
    thrown->SetPosition(transform().position() +
                        ThrowOffset(controller.facingRight, controller.surfaceContact));
    const Vector3 right = transform().right();
    body->AddForce((controller.facingRight ? right : -right) * kThrowImpulse, ForceMode::Impulse);
    AudioManager::instance->PlaySfx(FirstClip(m_sounds->itemUseClip));
    return;
  }
}

void PlayerEquipment::ReceiveItem(int step, std::string_view key) {
  switch (step) {
    case 0:
      itemActive = true;
      PlayerActionLogic::instance->SetTrailsActive(true);
      PlayerAnimation::instance->SetState(kReachState);
      return;
    case 1:
      Piece(kReceivedItem)->SetPosition(transform().position() + kReceivedItemLift);
      Piece(kReceivedItem)->gameObject().SetActive(true);
      PlayerActionLogic::instance->SetTrailsActive(false);
      AudioManager::instance->PlaySfx(FirstClip(m_sounds->itemReceivedClip));
      return;
    case 2: {
      const int scene = SceneManager::GetActiveScene().buildIndex;
      for (const HandOver& handOver : kHandOvers) {
        if (handOver.scene != scene) continue;
        SaveManager::current.*handOver.owned = true;
        if (!handOver.achievement.empty()) AchievementTracker::instance->Unlock(handOver.achievement);
      }
      itemActive = false;
      Piece(kReceivedItem)->gameObject().SetActive(false);
      PlayerAnimation::instance->SetState(0);
      HudMenuManager::instance->ShowSubtitle(key);
      return;
    }
    default:
      return;
  }
}

void PlayerEquipment::TryLowHealthBonus() {
  if (bonusActive) return;
  const PlayerStatus& status = *PlayerStatus::instance;
  if (!(status.health < status.maxHealth * kBonusHealthShare)) return;
  // The chance is drawn only while the health is low.
  if (Random::Range(0, kBonusChances) != kBonusDraw) return;
  if (bonusCooldown != 0.0f || !PlayerController::instance->surfaceContact) return;
  bonusTimer = kBonusSeconds;
  bonusActive = true;
  const Ref<Transform> effect = Piece(kBonusEffect);
  effect->SetPosition(transform().position());
  effect->SetParent(Ref<Transform>(&transform()));
  Show(kBonusEffect);
  PlayParticlesUnder(kBonusEffect);
  AudioManager& audio = *AudioManager::instance;
  audio.PlaySfx(FirstClip(m_sounds->itemUseClip));
  audio.PlaySfx(ClipAt(m_sounds->actionClips, 2));
  audio.PlaySfx(FirstClip(m_sounds->arenaLoopClip));
}

}  // namespace vg
