// The equipment's set-up, its frame (item input, drains, regeneration, the bonus's timers) and the
// energy.

#include "player/PlayerEquipment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UIProgressBar.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCarryOver.h"
#include "player/PlayerController.h"
#include "player/PlayerObjectNames.h"
#include "player/PlayerSoundSet.h"
#include "player/StatusBarSize.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/SaveManager.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

constexpr int kPoolSize = 10;
// A saved energy of exactly this starts the scene full, whatever the maximum.
constexpr float kFullEnergyMark = 100.0f;
constexpr float kResizeDelay = 1.0f;
constexpr float kRegenerationPerSecond = 4.0f;
constexpr float kItem4DrainPerSecond = 10.0f;
constexpr float kLightDrainPerSecond = 5.0f;
constexpr float kBonusCooldown = 20.0f;
constexpr int kLightItem = 3;
constexpr int kItem4 = 4;
constexpr int kThrowItem = 0;
const Vector3 kAbovePlayer{0.0f, 1.0f, 0.0f};

}  // namespace

void PlayerEquipment::Reflect(ClassBuilder<PlayerEquipment>& c) {
  c.Field("currentItemType", &PlayerEquipment::currentItemType);
  c.Field("maxEnergy", &PlayerEquipment::maxEnergy);
  c.Field("energy", &PlayerEquipment::energy);
  c.Field("objects", &PlayerEquipment::objects);
  c.Field("itemActive", &PlayerEquipment::itemActive);
  c.Field("energyBar", &PlayerEquipment::energyBar);
  c.Field("effectAnchor", &PlayerEquipment::effectAnchor);
  c.Field("anchor", &PlayerEquipment::anchor);
  c.Field("attachAnchor", &PlayerEquipment::attachAnchor);
  c.Field("projectilePool", &PlayerEquipment::projectilePool);
  c.Field("secondaryPool", &PlayerEquipment::secondaryPool);
  c.Field("lightActive", &PlayerEquipment::lightActive);
  c.Field("item4Active", &PlayerEquipment::item4Active);
  c.Field("itemIcon", &PlayerEquipment::itemIcon);
  c.Field("useFinished", &PlayerEquipment::useFinished);
  c.Field("airUseSpent", &PlayerEquipment::airUseSpent);
  c.Field("eventSoundCooldown", &PlayerEquipment::eventSoundCooldown);
  c.Field("visibilityToggle", &PlayerEquipment::visibilityToggle);
  c.Field("bonusActive", &PlayerEquipment::bonusActive);
  c.Field("bonusTimer", &PlayerEquipment::bonusTimer);
  c.Field("bonusCooldown", &PlayerEquipment::bonusCooldown);
  c.Field("attachedHazard", &PlayerEquipment::attachedHazard);
  c.Method("SelectItem", &PlayerEquipment::SelectItem);
  c.Method("AddEnergy", &PlayerEquipment::AddEnergy);
  c.Method("SetLightActive", &PlayerEquipment::SetLightActive);
  c.Method("SetItem1Visible", &PlayerEquipment::SetItem1Visible);
  c.Method("SetItem4Active", &PlayerEquipment::SetItem4Active);
  c.Method("PlayBoostEffect", &PlayerEquipment::PlayBoostEffect);
  c.Method("ResetAirUse", &PlayerEquipment::ResetAirUse);
  c.Method("ThrowProjectile", &PlayerEquipment::ThrowProjectile);
  c.Method("TryLowHealthBonus", &PlayerEquipment::TryLowHealthBonus);
  c.Method(StatusBarSize::kResizeMethod, &PlayerEquipment::ResizeEnergyBar);
  RegisterInstance(c);
}

void PlayerEquipment::Awake() {
  BecomeInstance();
  visibilityToggle = gameObject().GetComponent<VisibilityToggle>();
  m_sounds = gameObject().GetComponent<PlayerSoundSet>();
  // The HUD may wake after the player, so it is found by its object's name rather than its instance.
  const Ref<HudMenuManager> hud =
      GameObject::Find(HudMenuManager::kObjectName)->GetComponent<HudMenuManager>();
  itemIcon = hud->ItemIcon();
  energyBar = hud->EnergyBar();
  const Ref<GameObject> holder = GameObject::Find(PlayerObjectNames::kEquipmentHolder);
  objects.clear();
  const Transform& pieces = holder->transform();
  for (int i = 0; i < pieces.childCount(); ++i) {
    objects.push_back(pieces.GetChild(i));
    objects.back()->gameObject().SetActive(false);
  }
}

void PlayerEquipment::Start() {
  SaveData& record = SaveManager::current;
  currentItemType = record.equipmentCount <= 0 ? kNoItem : 0;
  FillPool(kProjectileTemplate, projectilePool);
  FillPool(kSecondaryTemplate, secondaryPool);
  SetUpEnergy();
  Invoke(StatusBarSize::kResizeMethod, kResizeDelay);
  if (record.equipmentFlag5) record.ownsEquipment4 = true;
  const Ref<Transform> player(&transform());
  const Vector3 at = transform().position();
  Piece(kFollower)->SetPosition(at);
  Piece(kFollower)->SetParent(player);
  Piece(kItem4Effect)->SetPosition(at + kAbovePlayer);
  Piece(kItem4Effect)->SetParent(player);
  Physics::IgnoreCollision(gameObject().GetComponent<Collider>(),
                           Piece(kItem1Object)->GetComponent<Collider>());
  if (record.equipmentCount > 0 && record.currentItem >= 0 && record.currentItem < kNoItem)
    SelectItem(record.currentItem);
}

void PlayerEquipment::FillPool(int templateIndex, std::vector<Ref<Transform>>& pool) {
  const Ref<Transform> original = Piece(templateIndex);
  const Vector3 at = original->position();
  for (int i = 0; i < kPoolSize; ++i) {
    const Ref<GameObject> copy =
        Instantiate(Ref<GameObject>(&original->gameObject()), at, Quaternion::identity());
    copy->SetName(fmt::format("{}{}{}", copy->name(), kPoolSeparator, i));
    pool.push_back(Ref<Transform>(&copy->transform()));
  }
}

void PlayerEquipment::SetUpEnergy() {
  SaveData& record = SaveManager::current;
  maxEnergy = record.maxEnergy;
  // A record changed outside the game, or saved while a drain ran past an end, is kept within the bar;
  // one whose maximum is not above 0 has no bar to keep it in, and starts full.
  if (record.energy != kFullEnergyMark && maxEnergy > 0.0f && PlayerCarryOver::FromRecord()) {
    energy = std::isnan(record.energy) ? maxEnergy : std::clamp(record.energy, 0.0f, maxEnergy);
  } else {
    energy = record.energy = maxEnergy;
  }
  ShowEnergy();
}

void PlayerEquipment::ResizeEnergyBar() {
  constexpr int kFirstSizedMaximum = 100;
  constexpr int kStep = 50;
  // A maximum beyond int converts to INT_MIN and leaves the bar.
  const int maximum = Mathf::ToInt(maxEnergy);
  if (maximum < kFirstSizedMaximum || maximum % kStep != 0) return;
  StatusBarSize::Apply(energyBar, (maximum - kFirstSizedMaximum) / kStep);
}

void PlayerEquipment::Update() {
  if (CanSwitchItems()) ReadItemInput();
  if (PlayerAnimation::instance->isDead) return;
  const float dt = Time::deltaTime();
  const PlayerController& controller = *PlayerController::instance;
  if (SceneManager::GetActiveScene().buildIndex == GameScenes::kLastBossArena && energy < maxEnergy &&
      !controller.isHurt && !controller.isFrozen) {
    energy += kRegenerationPerSecond * dt;
    ShowEnergy();
  }
  RunDrains(dt);
  if (currentItemType == kThrowItem)
    eventSoundCooldown = eventSoundCooldown > 0.0f ? eventSoundCooldown - dt : 0.0f;
  RunBonus(dt);
  bonusCooldown = bonusCooldown > 0.0f ? bonusCooldown - dt : 0.0f;
}

// The drains stop at 0 without clamping, so the energy may end a little below; what runs dry goes off
// in the next frame.
void PlayerEquipment::RunDrains(float dt) {
  if (!Drain(currentItemType == kItem4 && itemActive, kItem4DrainPerSecond * dt) && item4Active) {
    SetItem4Active(false);
  }
  if (!Drain(currentItemType == kLightItem && lightActive, kLightDrainPerSecond * dt) && lightActive) {
    SetLightActive(false);
    lightActive = false;
  }
}

bool PlayerEquipment::Drain(bool inUse, float amount) {
  if (!inUse || energy <= 0.0f) return false;
  energy -= amount;
  ShowEnergy();
  return true;
}

void PlayerEquipment::RunBonus(float dt) {
  if (!bonusActive) return;
  if (bonusTimer > 0.0f) {
    bonusTimer -= dt;
    return;
  }
  bonusTimer = 0.0f;
  bonusCooldown = kBonusCooldown;
  const Ref<Transform> effect = Piece(kBonusEffect);
  for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>())
    particles->Stop();
  effect->SetParent(nullptr);
  AudioManager& audio = *AudioManager::instance;
  audio.PlaySfx(ClipAt(m_sounds->restoreClips, 0));
  audio.StopSfx(FirstClip(m_sounds->arenaLoopClip));
  bonusActive = false;
}

bool PlayerEquipment::CanSwitchItems() const {
  constexpr int kThrowState = 26;
  constexpr int kAirThrowState = 67;
  if (PlayerAnimation::instance->isDead || !GameFlowManager::instance->controlEnabled) return false;
  if (!PlayerActionLogic::instance->ActionsEnabled() && !PlayerController::instance->isInteracting)
    return false;
  if (Time::timeScale() < 1.0f) return false;
  if (currentItemType != kThrowItem) return true;
  if (itemActive) return false;
  const int state = PlayerAnimation::instance->animator->GetInteger(PlayerAnimation::kStateParameter);
  return state != kThrowState && state != kAirThrowState;
}

void PlayerEquipment::ReadItemInput() {
  // A scene without the bindings has no item keys to read.
  if (!InputBindingsManager::instance) return;
  const GameInputActions& actions = InputBindingsManager::instance->actions;
  // On the press only: a held key would cycle the items and replay their sounds every frame.
  const input::PlayerAction* select[kNoItem] = {&actions.selectItem1, &actions.selectItem2,
                                                &actions.selectItem3, &actions.selectItem4,
                                                &actions.selectItem5};
  for (int type = 0; type < kNoItem; ++type) {
    if (select[type]->WasPressed() && Owns(type)) SelectItem(type);
  }
  if (actions.nextItem.WasPressed()) StepNextItem();
  if (actions.previousItem.WasPressed()) StepPreviousItem();
}

bool PlayerEquipment::Owns(int type) const {
  const SaveData& record = SaveManager::current;
  switch (type) {
    case 0:
      return record.equipmentCount > 0;
    case 1:
      return record.ownsEquipment1;
    case 2:
      return record.ownsEquipment2;
    case 3:
      return record.ownsEquipment3;
    case 4:
      return record.ownsEquipment4;
    default:
      return false;
  }
}

// Forward from 0 only to item 1; from 1 to 3 to the next when owned, else back to 0; from 4 to 0.
void PlayerEquipment::StepNextItem() {
  const int type = currentItemType;
  if (type == 0) {
    if (Owns(1)) SelectItem(1);
  } else if (type >= 1 && type <= 3) {
    SelectItem(Owns(type + 1) ? type + 1 : 0);
  } else if (type == 4 && Owns(0)) {
    SelectItem(0);
  }
}

// Back from 0 to the highest owned item; from any other to the one before it when owned.
void PlayerEquipment::StepPreviousItem() {
  const int type = currentItemType;
  if (type == 0) {
    for (int back = 4; back >= 1; --back) {
      if (Owns(back)) {
        SelectItem(back);
        return;
      }
    }
  } else if (type >= 1 && type <= 4 && Owns(type - 1)) {
    SelectItem(type - 1);
  }
}

void PlayerEquipment::AddEnergy(float delta) {
  energy += delta;
  if (energy > maxEnergy) energy = maxEnergy;
  if (energy < 0.0f) energy = 0.0f;
  ShowEnergy();
}

bool PlayerEquipment::HasEnergy(float amount) const { return amount <= energy; }

float PlayerEquipment::EnergyRatio() const {
  // Without a maximum there is nothing to fill.
  if (!(maxEnergy > 0.0f)) return 1.0f;
  return energy / maxEnergy;
}

void PlayerEquipment::ShowEnergy() {
  if (energyBar) energyBar->SetValue(EnergyRatio());
}

Ref<Transform> PlayerEquipment::Piece(int index) const { return At(objects, index); }

}  // namespace vg
