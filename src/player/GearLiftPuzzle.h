#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// Scene 4's lever puzzle: struck levers drop two pieces into their sockets and move a lift. For now what
// the player's attack asks of it: the struck lever handed over.
class GearLiftPuzzle : public MonoBehaviour, public Singleton<GearLiftPuzzle> {
 public:
  static void Reflect(ClassBuilder<GearLiftPuzzle>& c);
  void Awake() override;

  void OnAttackHit(Transform& lever);
};

}  // namespace vg
