#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// Levers that the player's attack swings, each once, arming the current room's rising props. For now
// what the attack asks of it: the struck object handed over.
class TriggeredSequenceC : public MonoBehaviour, public Singleton<TriggeredSequenceC> {
 public:
  static void Reflect(ClassBuilder<TriggeredSequenceC>& c);
  void Awake() override;

  // The attack struck `hit`: a lever not used yet swings.
  void OnProjectileHit(GameObject& hit);
};

}  // namespace vg
