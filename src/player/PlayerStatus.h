#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg::ui {
class UIProgressBar;
}  // namespace vg::ui

namespace vg {

template <class T>
class ClassBuilder;

// The side-view player's health. For now the values others read.
class PlayerStatus : public MonoBehaviour, public Singleton<PlayerStatus> {
 public:
  static void Reflect(ClassBuilder<PlayerStatus>& c);
  void Awake() override;
  void Start() override;

  Ref<ui::UIProgressBar> healthBar;  // the HUD's
  float maxHealth = 3.0f;
  float health = 3.0f;
  bool canTakeDamage = true;
};

}  // namespace vg
