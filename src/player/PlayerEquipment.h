#pragma once

#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg::ui {
class UIProgressBar;
class UISprite;
}  // namespace vg::ui

namespace vg {

template <class T>
class ClassBuilder;
class PlayerSoundSet;
class Transform;
class VisibilityToggle;

// The side-view player's items and energy: which of the five items is selected (with its HUD icon and
// selection effect), the energy with its HUD bar and the drains of the light and item 4, the thrown
// objects' pools, items handed over in the story and the low-health bonus. Others reach it through
// `instance`.
//
// Items: 0 thrown objects (owned with SaveData.equipmentCount > 0), 1 to 4 owned by
// SaveData.ownsEquipment1 to 4. 2 raises the jump while selected, 3 is the light (5 energy a second),
// 4 an effect that draws 10 energy a second while in use. 5 is none.
//
// `objects`, the children of the equipment holder by index:
//   0 template of projectilePool    1 the item-1 object        2 boost effect
//   3 selection effect of item 2    4, 5 energy-draw effects   6 template of secondaryPool
//   7 the freeze's object           9 the item handed over     10 item 4's effect (follows the player)
//   11 selection effect of item 4   12 of item 0    13 of item 1    14 of item 3
//   15 low-health bonus effect      16 an object that follows the player
//
// Other parts of the game name some members differently:
//   objects         itemObjects        secondaryPool   itemPool
//   attachedHazard  homingActive       ReceiveItem's step   its type
//   dropFlag        none yet (with it set, two enemy kinds always drop their pickup; nothing sets it)
class PlayerEquipment : public MonoBehaviour, public Singleton<PlayerEquipment> {
 public:
  static void Reflect(ClassBuilder<PlayerEquipment>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  // Between a pooled copy's name and its number.
  static constexpr std::string_view kPoolSeparator = "#";
  static constexpr int kNoItem = 5;
  // The entries of `objects` this component uses itself (the map above).
  static constexpr int kProjectileTemplate = 0;
  static constexpr int kItem1Object = 1;
  static constexpr int kBoostEffect = 2;
  // The energy draw's two effects: one on the player, one hung from `anchor`.
  static constexpr int kDrawEffect = 4;
  static constexpr int kDrawAnchorEffect = 5;
  static constexpr int kSecondaryTemplate = 6;
  static constexpr int kReceivedItem = 9;
  static constexpr int kItem4Effect = 10;
  static constexpr int kBonusEffect = 15;
  static constexpr int kFollower = 16;

  int currentItemType = 0;
  float maxEnergy = 0.0f;
  float energy = 0.0f;
  std::vector<Ref<Transform>> objects;
  bool itemActive = false;  // the selected item is in use
  Ref<ui::UIProgressBar> energyBar;
  Ref<Transform> effectAnchor;  // where the boost and the selection effects of items 2 and 4 appear
  Ref<Transform> anchor;        // where the energy draw puts its effect
  Ref<Transform> attachAnchor;  // under which a homing projectile puts what it attaches
  std::vector<Ref<Transform>> projectilePool;
  std::vector<Ref<Transform>> secondaryPool;  // for an enemy's use
  bool lightActive = false;
  bool item4Active = false;
  Ref<ui::UISprite> itemIcon;
  bool useFinished = false;  // an item-0 use animation has ended
  bool airUseSpent = false;  // the airborne item-0 use is spent
  float eventSoundCooldown = 0.0f;
  Ref<VisibilityToggle> visibilityToggle;
  bool bonusActive = false;
  float bonusTimer = 0.0f;
  float bonusCooldown = 0.0f;
  bool attachedHazard = false;  // a projectile's object sits on the player

  // Puts the current item away, shows the new one's effect and sound (after the level's first second)
  // and its icon. type 0 to 4.
  void SelectItem(int type);
  // The player is alive, in control, with its actions (or interacting), the game not slowed, and not in
  // the middle of an item-0 use.
  bool CanSwitchItems() const;
  // The selected item is of that type and in use.
  bool InUse(int type) const { return itemActive && currentItemType == type; }
  // No item in use, or one that leaves the hands free for the player's actions (types 2, 3 and 4).
  bool HandsFree() const {
    return !itemActive || currentItemType == 2 || currentItemType == 3 || currentItemType == 4;
  }
  // Kept within 0 and the maximum.
  void AddEnergy(float delta);
  bool HasEnergy(float amount) const;
  // energy / maxEnergy; full without a maximum.
  float EnergyRatio() const;
  void SetLightActive(bool on);
  void SetItem1Visible(bool show);
  void SetItem4Active(bool on);
  void PlayBoostEffect();
  void ResetAirUse();
  // Throws the first pooled object not in flight; with all in flight nothing.
  void ThrowProjectile();
  // The three steps of an item handed over in the story: 0 reach, 1 show it, 2 grant it by scene and
  // show the subtitle key.
  void ReceiveItem(int step, std::string_view key);
  // One chance in five, with health below half, on the ground and the cooldown over: 10 s of bonus.
  void TryLowHealthBonus();
  void ResizeEnergyBar();

 private:
  void ReadItemInput();
  void StepNextItem();
  void StepPreviousItem();
  bool Owns(int type) const;
  void PutAway(int current, int type);
  void ShowSelection(int type);
  void ShowEnergy();
  void RunDrains(float dt);
  // Takes the amount while the item is in use and energy is left; false once either has ended.
  bool Drain(bool inUse, float amount);
  void RunBonus(float dt);
  void FillPool(int templateIndex, std::vector<Ref<Transform>>& pool);
  void SetUpEnergy();
  Ref<Transform> Piece(int index) const;
  // Shows the object when it is not active yet.
  void Show(int index) const;
  void PlayParticlesUnder(int index) const;

  Ref<PlayerSoundSet> m_sounds;
};

}  // namespace vg
