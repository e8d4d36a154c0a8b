#pragma once

#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Transform;

// Swaps two objects and raises one transform from the world's origin to 7 up over a second; the
// enemies' damaging physics object starts the raise by name.
class TimedMoveSequence : public MonoBehaviour, public Singleton<TimedMoveSequence> {
 public:
  static void Reflect(ClassBuilder<TimedMoveSequence>& c);
  void Awake() override;

  Ref<Transform> mover;                      // setting
  std::vector<Ref<GameObject>> swapObjects;  // setting: 0 hidden, 1 shown by the raise
  bool particlesPlaying = false;             // the physics object's: its effect runs

  Coroutine RaiseRoutine();

  static constexpr char kRaiseRoutine[] = "RaiseRoutine";
  static constexpr Vector3 kRaisedTo{0.0f, 7.0f, 0.0f};
};

}  // namespace vg
