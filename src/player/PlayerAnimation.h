#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;

// The player's animation driver. For now the animator, the death flag and the return to idle.
class PlayerAnimation : public MonoBehaviour, public Singleton<PlayerAnimation> {
 public:
  static void Reflect(ClassBuilder<PlayerAnimation>& c);
  void Awake() override;

  static constexpr std::string_view kStateParameter = "AnimStateParameter";

  Ref<Animator> animator;
  bool isDead = false;

  void ReturnToIdle();
};

}  // namespace vg
