#pragma once

#include "platform/core/Core.h"
#include "platform/ui/UIProgressBar.h"

namespace vg {

// The side-view player's health. For now the values others read.
class PlayerStatus : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerStatus>& c);
  void Awake() override;

  static inline Ref<PlayerStatus> instance;

  Ref<ui::UIProgressBar> healthBar;  // on the HUD's status panel
  float health = 3.0f;
  float maxHealth = 3.0f;
  bool canTakeDamage = true;
};

}  // namespace vg
