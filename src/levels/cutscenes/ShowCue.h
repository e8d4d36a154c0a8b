#pragma once

#include "levels/cutscenes/Cue.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The plain cue of the bundled scenes: it runs while its object is shown; starting and stopping show and
// hide it, each noted in the run trace.
class ShowCue : public Cue {
 public:
  static void Reflect(ClassBuilder<ShowCue>& c);

  void Play() override;
  void Stop() override;
  bool IsRunning() const override;

  Ref<GameObject> target;  // setting: the object shown while the cue runs
};

}  // namespace vg
