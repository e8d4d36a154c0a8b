#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The boss controller. For now its presence, which boss it is and its answer to the player's death
// (the routines it starts come with the fights).
class Boss : public MonoBehaviour, public Singleton<Boss> {
 public:
  static void Reflect(ClassBuilder<Boss>& c);
  void Awake() override;

  int kind = 0;  // 0 to 5

  // The player's death. Only a kind-2 boss whose object is active reacts, with two routines of its own.
  void Kind2Trigger();
  static constexpr char kKind2PlayerDownRoutine[] = "Kind2PlayerDownRoutine";
  static constexpr char kKind2ObjectShrinkRoutine[] = "Kind2ObjectShrinkRoutine";
};

}  // namespace vg
