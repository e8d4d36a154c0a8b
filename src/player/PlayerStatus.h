#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg::ui {
class UIProgressBar;
}  // namespace vg::ui

namespace vg {

template <class T>
class ClassBuilder;
class PlayerOutfit;
class PlayerSoundSet;
class VisibilityToggle;

// The side-view player's health: the current and maximum health on the HUD's health bar, damage,
// healing and the player's death. Others read health, maxHealth and canTakeDamage through `instance`;
// canTakeDamage is cleared and set by the controller and the actions, never here.
//
// Death causes of Die: 0 health used up by a hit (death state 51 for a hit from in front, else 28), 1 a
// deadly hazard of kind 1 (the player vanishes), 2 a deadly hazard of kind 2 (the HUD restarts from the
// checkpoint at once), 3 spikes at the last point, a crush or a level countdown.
class PlayerStatus : public MonoBehaviour, public Singleton<PlayerStatus> {
 public:
  static void Reflect(ClassBuilder<PlayerStatus>& c);
  void Awake() override;
  void Start() override;

  Ref<ui::UIProgressBar> healthBar;  // the HUD's, found before the first frame
  float maxHealth = 2.0f;            // at least 3 once set up
  float health = 0.0f;
  bool canTakeDamage = true;

  // The bar's widths by the maximum: 3 to 6 points (the whole part) size it, any other leaves it.
  void ResizeHealthBar();
  // Nothing once health is used up; the last point lost dies (cause 0), else the hurt look and reaction.
  void TakeDamage(float amount, int reactionState);
  // One point back, never past the maximum; the pickup sound plays either way.
  void Heal();
  void Die(int cause, int deathState);
  // The run trace's health line, at set-up and on every change, whoever makes it; `what` says why.
  void ShowHealth(std::string_view what);

 private:
  void DisableEnemiesOfActiveRooms();
  void PlayDeathOfCause(int cause, int deathState);

  Ref<PlayerOutfit> m_outfit;
  Ref<VisibilityToggle> m_pieces;
  Ref<PlayerSoundSet> m_sounds;
};

}  // namespace vg
