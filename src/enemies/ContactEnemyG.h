#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The kind-18 enemy that may enrage when hurt. For now what the player's attack asks of it: its flags
// and the enrage's start, by name (the enraged lunges come with the enemies).
//
// The player's attack knows these members by other names:
//   busy          awake
//   canFinish     canEnrage
//   finishArmed   enragePending
//   FinishRoutine Enrage
class ContactEnemyG : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyG>& c);

  static constexpr char kEnrageRoutine[] = "Enrage";

  // Enraged: the component is in charge and the attack does no harm. Nothing ends it yet: its calming
  // down and its own reset come with the enemy.
  bool awake = false;
  bool canEnrage = true;       // the enrage may happen; cleared by it
  bool enragePending = false;  // nothing sets it yet: a lucky roll of the enemy's hurt reaction will

  // The enrage: once, and the component takes charge.
  Coroutine Enrage();
};

}  // namespace vg
