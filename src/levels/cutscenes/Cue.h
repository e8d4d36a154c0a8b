#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A set piece a cutscene starts, stops and asks whether it still runs; what it does is the kind's (and
// the scene's) own.
class Cue : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Cue>& c);

  virtual void Play() {}
  virtual void Stop() {}
  virtual bool IsRunning() const { return false; }

 protected:
  Cue() = default;
};

}  // namespace vg
