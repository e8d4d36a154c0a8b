#pragma once

#include "levels/cutscenes/Performer.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The plain performer of the bundled scenes: starting it shows its object and notes it in the run trace.
class ShowPerformer : public Performer {
 public:
  static void Reflect(ClassBuilder<ShowPerformer>& c);

  void Perform() override;

  Ref<GameObject> target;  // setting: the object shown
};

}  // namespace vg
