#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The parent of a hand-over zone: it receives what the zone lets through, by the routine's name. Here it
// keeps the last object received and notes it; a scene gives the object its further part.
class ZoneRoutineHost : public MonoBehaviour {
 public:
  static constexpr char kReceiveRoutine[] = "ReceiveRoutine";

  static void Reflect(ClassBuilder<ZoneRoutineHost>& c);

  Coroutine ReceiveRoutine(Ref<Transform> received);

  Ref<Transform> lastReceived;
};

}  // namespace vg
