#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;

// A character whose acts are gated by its state text (the enemies' state names). For now what the
// player's attack asks of it: the hit that ends it (its behaviour comes with the characters).
class StateGatedActor : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<StateGatedActor>& c);

  static constexpr int kDownAnimState = 6;

  Ref<Animator> animator;  // setting
  std::string state;       // the enemies' state names; idle at construction

  StateGatedActor();

  // Struck down: its body stops, it is dead, the player passes through it, animation 6, and its
  // collider goes off.
  void OnProjectileHit();
};

}  // namespace vg
