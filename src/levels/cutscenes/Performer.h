#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A set piece a cutscene starts and may stop again: what either does is the kind's (and the scene's)
// own.
class Performer : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Performer>& c);

  virtual void Perform() {}
  virtual void Stop() {}

 protected:
  Performer() = default;
};

}  // namespace vg
